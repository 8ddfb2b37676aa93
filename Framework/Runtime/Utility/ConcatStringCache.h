#pragma once

#include <string>
#include <string_view>

namespace Framework::Runtime::ConcatStringCache
{

/// The format with its "{0}" filled, remembered for good: meant for handler names, of which there are few.
/// An empty argument gives the empty text.
const std::string& ConcatString(std::string_view format, std::string_view argument);

}
