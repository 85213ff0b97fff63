#pragma once
// Releasing an owned pointer: the object (or array) is deleted and the pointer cleared,
// so that a second release of the same pointer variable is harmless.

namespace Tessaline {

// Deletes the object when the pointer is set, then clears the pointer.
// Returns true when something was deleted.
template <typename T> bool SafeDelete(T*& pointer)
{
    // Deleting an incomplete type would skip its destructor without a word.
    static_assert(sizeof(T) > 0, "SafeDelete needs the complete type of the object");
    if (!pointer)
        return false;
    delete pointer;
    pointer = nullptr;
    return true;
}

// As SafeDelete, for arrays allocated with new[].
template <typename T> bool SafeDeleteArray(T*& pointer)
{
    static_assert(sizeof(T) > 0, "SafeDeleteArray needs the complete type of the elements");
    if (!pointer)
        return false;
    delete[] pointer;
    pointer = nullptr;
    return true;
}

// The two release forms as types, for containers that take the form as a parameter.
struct ObjectRelease {
    template <typename T> static bool Free(T*& entry) { return SafeDelete(entry); }
};
struct ArrayRelease {
    template <typename T> static bool Free(T*& entry) { return SafeDeleteArray(entry); }
};

} // namespace Tessaline
