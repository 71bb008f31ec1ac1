#pragma once

namespace tarvin {

// What a grid cell holds and how it is edited.
enum class CellKind {
    Text,     // a text, optionally of a maximum length
    Integer,  // a whole number, or empty
    Number,   // a number with a fixed count of decimals, or empty
    List,     // one entry of the cell's list, chosen in a drop-down
    CheckBox, // a centred check box
    Button    // a clickable cell showing its caption
};

} // namespace tarvin
