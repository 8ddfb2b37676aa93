#pragma once

#include "Engine/Assets/Markup.h"

namespace Engine
{

/// Fills "{name}" in the attributes of `body` and all below it with the attributes of `values`. An attribute that is
/// nothing but one empty parameter is left out. Names that `values` lacks stay, for a <Repeat> further in.
void Substitute(Markup& body, const Markup& values);

/// Throws when the element's attributes still name a parameter. "{0}" is no parameter.
void RefuseUnfilled(const Markup& element);

/// The children of a <Repeat>, once for each round. Each attribute is a list of words, in which "1..4" counts.
std::vector<Markup> Unroll(const Markup& repeat);

/// Puts the content where the <Slot> elements below `body` stand; what names no slot and finds none is appended.
void FillSlots(Markup& body, std::vector<Markup> content);

}
