// The problems the engine's loader tells a sink, as qvcheck reports them: each kind
// by its report name, a manifest line's with the reason its file is missing.
#pragma once
#include <string>

#include "dravost/load_problems.h"
#include "problems.h"

namespace qvcheck {

// The loader's problem in the report's form; `folder` is the folder whose manifest
// it read (a system path).
problem told_problem(const dravost::load_problem& p, const std::string& folder);

// Sorts problems as the report lists them: the manifest, then each definition file
// followed by the meshes it names, within a file by line; a mesh used twice is read
// twice, so a problem told twice is kept once.
void sort_problems(problem_list& problems, const std::string& manifest, const std::vector<std::string>& files);

}  // namespace qvcheck
