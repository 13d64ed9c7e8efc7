// The mesh file reader: the geometry of the simulator's mesh files.
#pragma once
