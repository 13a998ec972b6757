#pragma once
// Loops of sines and cosines run several times slower on some x86 processors once other code
// of the thread (the toolkit's painting, for one) has left the upper halves of the 256-bit
// vector registers in use: every plain SSE instruction then waits on them. A thread inherits
// that state from the thread that created it. Clearing it costs one instruction. The workers'
// facility clears it once on each worker and before each job run on the window thread; a kernel
// whose inner loop calls sin and cos clears it before the loop as well, since the window
// thread may call it straight after painting.
void ClearUpperVectorState();
