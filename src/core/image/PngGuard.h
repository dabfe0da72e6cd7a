#pragma once

#include <png.h>

// libpng reports an error by jumping back to where the call began (setjmp),
// past any C++ frame in between, so each call into it goes through here and
// the work done in `calls` must hold nothing that needs destroying. False
// when libpng gave up.
template <typename Calls>
bool PngGuarded(png_structp png, Calls calls)
{
    if (setjmp(png_jmpbuf(png)))
        return false;
    calls();
    return true;
}
