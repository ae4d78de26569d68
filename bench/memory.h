#pragma once
// Memory after loading the member page and both records views, measured in a
// process of its own so that nothing measured before weighs in.
#include <string>

#include "harness.h"

namespace bench {

// The child's work: prints "<resident bytes with an empty window> <resident
// bytes after the loads> <bytes of the rows' texts>". Returns the exit code.
int memory_child();

// Runs `program --memory` and makes the table's line of it.
result measure_memory(const std::string& program);

}  // namespace bench
