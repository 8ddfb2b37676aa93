/*
 * Treats each ASCII capital on its own, so "HPMax" gives "h_p_max"; a leading capital gets no
 * underscore, and other bytes pass through unchanged.
 */
#pragma once

#include <string>
#include <string_view>

namespace Framework::Runtime::StringExtentions
{

/// "ShopDataChanged" gives "shop_data_changed".
inline std::string ToSnakeCase(std::string_view text)
{
    std::string snake;
    for (const char letter : text)
    {
        const bool capital = letter >= 'A' && letter <= 'Z';
        if (capital && !snake.empty())
            snake += '_';
        snake += capital ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return snake;
}

}
