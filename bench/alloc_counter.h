// Counts every heap allocation in the benchmark binary: global operator new
// is replaced here, so a frame that allocates shows up as a number.
#pragma once
#include <cstdint>

namespace bench {

uint64_t allocationCount();

}  // namespace bench
