// Every allocation of the library in this program comes here first (--wrap=GUI_ALLOC_Alloc).
#include "AllocFailure.h"

extern "C" GUI_HMEM __real_GUI_ALLOC_Alloc(int size);

extern "C" GUI_HMEM __wrap_GUI_ALLOC_Alloc(int size) {
  using exhaustion::AllocFailure;
  if (AllocFailure::FailAt && ++AllocFailure::Calls == AllocFailure::FailAt) {
    return 0;
  }
  return __real_GUI_ALLOC_Alloc(size);
}
