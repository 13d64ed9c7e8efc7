// Surface patches: placing a triangle, its altitude window and bounding box.
#pragma once
