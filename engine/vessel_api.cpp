// The vessel query interface for other add-ons (VS exports).
#include "records.h"
