// Not part of any program: each literal below must stop the build, and the compiler's message must
// hold the text after "expect:" and point at the literal's line (tests/support/expect_compile_errors.py).
#include "platform/SjisLiteral.h"

const char* kEuro = "価格€"_sj;      // expect: CharacterNotInCp932<'U', '+', '2', '0', 'A', 'C'>
const char* kMicro = "µs"_sj;        // expect: CharacterNotInCp932<'U', '+', '0', '0', 'B', '5'>
const char* kFace = "顔😀"_sj;        // expect: CharacterNotInCp932<'U', '+', '1', 'F', '6', '0', '0'>
const char* kTag = "\U000E0041"_sj;  // expect: CharacterNotInCp932<'U', '+', 'E', '0', '0', '4', '1'>
const char* kRawByte = "ア\x83"_sj;  // expect: NotUtf8AtByte<3>
