#pragma once
// The name the engine's counted texts and the form include the codec by; the codec is
// TextCodec.h.

#include "TextCodec.h"
