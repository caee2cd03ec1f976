#pragma once
// LX_VERIFY(condition, what): in debug builds, a false condition logs
// "LX_VERIFY failed: what (condition) at file:line" and aborts, so a null
// owner, a missing world or an index out of range stops at the faulty call
// instead of corrupting memory further on. Release builds do not evaluate it.

namespace Engine {

[[noreturn]] void VerifyFailed(const char* condition, const char* what, const char* file, int line);

}  // namespace Engine

#ifdef NDEBUG
#define LX_VERIFY(condition, what) ((void)0)
#else
#define LX_VERIFY(condition, what) \
    ((condition) ? (void)0 : ::Engine::VerifyFailed(#condition, what, __FILE__, __LINE__))
#endif
