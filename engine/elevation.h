// The elevation query: the highest surface triangle on the vertical line through a location.
#pragma once
