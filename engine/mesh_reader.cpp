// The mesh file reader (see mesh_reader.h).
#include "mesh_reader.h"
