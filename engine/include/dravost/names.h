// Where the system's files lie in the simulator's main folder (the working
// directory of every deliverable but the control panel, which starts one folder
// down). Paths are written with backslashes, as the system writes them; on Linux
// they become '/' where they meet the file system (platform/system_path.h).
// Plain literals, so that the plug-in built for the simulator, which has no C++
// library, can use them too; paths that take a planet or a surface name are made
// by dravost/paths.h.
#pragma once
#include "library_suffix.h"

// The engine's folder: its library, its settings and one folder per planet.
#define DRAVOST_FOLDER "dravost"
// The engine library as the plug-in loads it, and its file name alone.
#define DRAVOST_LIBRARY_PATH DRAVOST_FOLDER "\\dravost" QV_LIBRARY_SUFFIX
#define DRAVOST_LIBRARY_FILE "dravost" QV_LIBRARY_SUFFIX
// The engine library as the plug-in's messages name it, on every platform.
#define DRAVOST_LIBRARY_WINDOWS_PATH DRAVOST_FOLDER "\\dravost.dll"
// The folder below the engine's folder that holds the surfaces vessels carry, laid
// out like a planet's folder.
#define VESSELS_FOLDER_NAME "Vessels"
// The engine's settings file.
#define DRAVOST_SETTINGS_PATH DRAVOST_FOLDER "\\quarvel.cfg"
// The plug-in, where the simulator loads modules from.
#define QUARVEL_PLUGIN_PATH "Modules\\Plugin\\Quarvel" QV_LIBRARY_SUFFIX
// A planet's list of active surfaces, in its folder.
#define MANIFEST_FILE_NAME "manifest.qvres"
// A planet's cache of its built surface tables, in its folder beside the manifest:
// made by the engine, read back while nothing it was built from has changed, and
// safe to delete.
#define TABLE_CACHE_FILE_NAME "surfaces.qvcache"
// The ending of a surface definition file, in its planet's folder.
#define DEFINITION_FILE_ENDING ".cfg"
// The simulator's mesh folder and the ending of a mesh file.
#define MESH_FOLDER "meshes"
#define MESH_FILE_ENDING ".msh"
