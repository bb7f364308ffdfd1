#pragma once
// The Windows headers, without the macros that would rename our own members
// (MessageBox, DrawText, PlaySound) in the files that include them.
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <windows.h>

#include <mmsystem.h>

#undef MessageBox
#undef DrawText
#undef PlaySound
