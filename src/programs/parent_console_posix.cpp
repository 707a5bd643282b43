// A POSIX program's standard streams and its terminal's signals are its parent's already.
#include "programs/parent_console.h"

namespace programs {

void use_parent_console() {}

}  // namespace programs
