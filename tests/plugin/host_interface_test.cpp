// The stand-in's side of the simulator's interface where the plug-in meets the
// simulator's own behaviour: Date2Int's yymmdd reading of a compiler date, and the
// object name copied like strncpy.
#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <string>

#include "world.h"

namespace {

struct datecase {
    const char* text;
    int value;
};

void PrintTo(const datecase& c, std::ostream* os) { *os << '"' << c.text << '"'; }

class DateToInt : public ::testing::TestWithParam<datecase> {};

TEST_P(DateToInt, ReadsMonthDayYearAsYymmdd) {
    std::string text = GetParam().text;
    EXPECT_EQ(Date2Int(text.data()), GetParam().value) << text;
}

INSTANTIATE_TEST_SUITE_P(Dates, DateToInt,
                         ::testing::Values(datecase{"Feb  6 2005", 50206}, datecase{"Dec 31 1999", 991231},
                                           datecase{"jAN  1 2010", 100101}, datecase{"Sep 15 2024", 240915},
                                           datecase{"Foo  1 2000", 0}, datecase{"", 0}));

TEST(ObjectName, IsCopiedLikeStrncpy) {
    qvhost::reset_world();
    qvhost::planet_record p{};
    std::strcpy(p.name, "Moon");
    qvhost::add_planet(p);
    qvhost::vessel_record v{};
    std::strcpy(v.name, "Lander");
    int i = qvhost::add_vessel(v);
    OBJHANDLE planet = oapiGetVesselInterface(qvhost::vessel_handle(i))->GetSurfaceRef();
    char name[8];
    std::memset(name, 'x', sizeof name);
    oapiGetObjectName(planet, name, 8);
    EXPECT_EQ(std::string(name, 8), std::string("Moon\0\0\0\0", 8));  // padded with zeros
    std::memset(name, 'x', sizeof name);
    oapiGetObjectName(planet, name, 3);
    EXPECT_EQ(std::string(name, 4), "Moox");  // cut, unterminated
    qvhost::reset_world();
}

}  // namespace
