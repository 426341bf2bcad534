// Marks the body of a function whose feature is still to come. Callers keep their calls, and get a neutral result.
#pragma once

#define VG_UNBUILT() static_cast<void>(0)
