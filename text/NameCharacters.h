#pragma once
// The characters allowed in the names of configured items: the name dialogs of New, Duplicate and
// Rename take the plain set, or the extended one where the item kind allows it; the names of forms
// and form templates are held to the extended set.

// Letters, digits, space, underscore, hyphen and full stop.
inline constexpr const char kNameCharacters[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-.";
// The plain set and the punctuation ",;&$*()@+#/'%".
inline constexpr const char kExtendedNameCharacters[] =
    "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789 _-.,;&$*()@+#/'%";
