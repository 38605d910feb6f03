// A stand-in engine for the tests whose export leaves its six arguments on
// the stack (C calling convention), which the program must notice.
extern "C" __declspec(dllexport) int SkinH_AttachRes(const unsigned char*, int, const char*, int,
                                                     int, int) {
  return 1;
}
