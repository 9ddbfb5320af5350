#include "core/engine/errors.h"

#if defined(_MSC_VER)
#include <intrin.h>
#define KOVR_NOINLINE __declspec(noinline)
#define KOVR_RETURN_ADDRESS() _ReturnAddress()
#else
#define KOVR_NOINLINE __attribute__((noinline))
#define KOVR_RETURN_ADDRESS() __builtin_return_address(0)
#endif

namespace kovr {

// Not inlined, so that the return address lies in the code that raised the error.
KOVR_NOINLINE KovrError::KovrError(const char *message) : std::runtime_error(message), address(KOVR_RETURN_ADDRESS()) {}

} // namespace kovr
