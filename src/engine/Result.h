// Engine operations that can fail report their outcome as a result string: exactly kSuccess on
// success, otherwise a text beginning with kErrorTag. Callers compare the whole text with kSuccess.
#pragma once

#include <string>

#include "platform/SjisLiteral.h"

inline const std::string kSuccess = "【成功】"_sj;
inline const std::string kErrorTag = "【エラー】"_sj;
inline const std::string kNotApplied = "【不実行】"_sj;
inline const std::string kResultNotSet = "【結果未設定】"_sj;

inline bool Succeeded(const std::string& result) { return result == kSuccess; }
