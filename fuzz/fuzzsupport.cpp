#include "fuzzsupport.h"

// Every target starts the same way: a Qt application object before the first input.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    fuzz::startApplication();
    return 0;
}
