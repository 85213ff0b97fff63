#pragma once
// Questions that selection and editing ask about the symmetry and instance links of an
// item, for any item class T that carries them. The link mix-ins are not always an item's
// first base, so they (and the collected entries, of class U) are reached by dynamic cast.
//
// Terms, for an item x:
// - the ring of x: x, then the other members of its instance ring in next order; just x
//   when x is not an Instance;
// - the direct partner of x: its symmetric partner, when x is a Symmetry;
// - the partner of x across instances: the direct partner of the one ring member that has
//   one (at most one member of a ring holds the symmetry link);
// - the full linked set: the ring of x, then the ring of its partner across instances.
//
// Broken link structures are internal errors (tsAssert).

#include "core/system/Assertion.h"
#include "scene/Instance.h"
#include "scene/Symmetry.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Tessaline::LinkedPrimitive {

namespace Detail {

constexpr const char* kAssertFile = "../../Source/Ingredient/UtilityForLinkedPrimitive";

template <typename T> Symmetry* AsSymmetry(T* item)
{
    return dynamic_cast<Symmetry*>(item);
}

template <typename T> Instance* AsInstance(T* item)
{
    return dynamic_cast<Instance*>(item);
}

// Whether the two pointers name the same object, whatever base they point at.
template <typename A, typename B> bool IsSameObject(A* a, B* b)
{
    return dynamic_cast<const void*>(a) == dynamic_cast<const void*>(b);
}

// Appends the item as a U; a null item or one that is not a U is an internal error.
template <typename U, typename V> void Append(V* item, std::vector<U*>& out)
{
    tsAssert(item != nullptr, kAssertFile, 148);
    if (!item)
        return;
    U* const entry = dynamic_cast<U*>(item);
    tsAssert(entry != nullptr, kAssertFile, 150);
    if (entry)
        out.push_back(entry);
}

} // namespace Detail

// Appends the ring of x, each member as U.
template <typename T, typename U> void GetAllInstancesAndMe(T* x, std::vector<U*>& out)
{
    tsAssert(x != nullptr, Detail::kAssertFile, 157);
    if (!x)
        return;
    Instance* const start = Detail::AsInstance(x);
    if (!start) {
        Detail::Append(x, out);
        return;
    }
    Instance* member = start;
    do {
        const std::size_t before = out.size();
        Detail::Append(member, out);
        if (out.size() == before)
            return;
        member = member->GetNextInstance();
    } while (member != start);
}

namespace Detail {

// The direct partner of the one member of x's ring that has one; null when none has.
template <typename T> Symmetry* PartnerAcrossInstances(T* x)
{
    std::vector<Symmetry*> ring;
    GetAllInstancesAndMe(x, ring);
    Symmetry* found = nullptr;
    for (const Symmetry* member : ring) {
        Symmetry* const partner = member->GetSymmetry();
        if (!partner)
            continue;
        tsAssert(found == nullptr, kAssertFile, 215);
        if (!found)
            found = partner;
    }
    return found;
}

} // namespace Detail

// Null for a null x or one that is not a Symmetry; otherwise the direct partner, or with
// acrossInstances the partner across instances; null as well when that is not a T.
template <typename T> T* GetSymmetry(T* x, bool acrossInstances)
{
    const Symmetry* const self = Detail::AsSymmetry(x);
    if (!self)
        return nullptr;
    Symmetry* const partner =
        acrossInstances ? Detail::PartnerAcrossInstances(x) : self->GetSymmetry();
    return dynamic_cast<T*>(partner);
}

// Appends the full linked set of x.
template <typename T, typename U> void GetAllInstancesIncludeSymmetry(T* x, std::vector<U*>& out)
{
    GetAllInstancesAndMe(x, out);
    T* const partner = GetSymmetry(x, true);
    if (!partner)
        return;
    tsAssert(Detail::AsSymmetry(partner)->GetSymmetry() != nullptr, Detail::kAssertFile, 56);
    GetAllInstancesAndMe(partner, out);
}

// Appends x and what is linked to it: with both flags the full linked set; with symmetric
// alone x and its direct partner (nothing when x is not a Symmetry); with instance alone
// the ring of x; with neither x alone. x is always the first entry appended.
template <typename T, typename U>
void GetLinkedElements(T* x, bool symmetric, bool instance, std::vector<U*>& out)
{
    tsAssert(x != nullptr, Detail::kAssertFile, 67);
    if (!x)
        return;
    const std::size_t first = out.size();
    if (symmetric && instance) {
        GetAllInstancesIncludeSymmetry(x, out);
    } else if (symmetric) {
        if (const Symmetry* const self = Detail::AsSymmetry(x)) {
            Detail::Append(x, out);
            if (Symmetry* const partner = self->GetSymmetry())
                Detail::Append(partner, out);
        }
    } else if (instance) {
        GetAllInstancesAndMe(x, out);
    } else {
        Detail::Append(x, out);
    }
    if (out.size() > first)
        tsAssert(Detail::IsSameObject(out[first], x), Detail::kAssertFile, 90);
}

// As GetLinkedElements, without x itself.
template <typename T, typename U>
void GetLinkedElementsExceptMe(T* x, bool symmetric, bool instance, std::vector<U*>& out)
{
    const std::size_t first = out.size();
    GetLinkedElements(x, symmetric, instance, out);
    if (out.size() > first)
        out.erase(out.begin() + static_cast<std::ptrdiff_t>(first));
}

// Whether b is among what GetLinkedElements gives for a with the same flags.
template <typename T> bool IsLinked(T* a, T* b, bool symmetric, bool instance)
{
    std::vector<T*> linked;
    GetLinkedElements(a, symmetric, instance, linked);
    return std::find(linked.begin(), linked.end(), b) != linked.end();
}

// Refreshes every link after x was edited: when x has a partner P across instances, P
// derives its partner (the member M of x's ring that holds the link) anew, then P and M
// their rings; last, x derives its own ring anew.
template <typename T> void UpdateAllLink(T* x)
{
    if (!x)
        return;
    T* const partner = GetSymmetry(x, true);
    if (partner) {
        Symmetry* const partnerSymmetry = Detail::AsSymmetry(partner);
        Symmetry* const holder = partnerSymmetry->GetSymmetry();
        tsAssert(holder != nullptr, Detail::kAssertFile, 173);
        Instance* const partnerInstance = Detail::AsInstance(partner);
        Instance* const holderInstance = Detail::AsInstance(holder);
        tsAssert(partnerInstance != nullptr && holderInstance != nullptr, Detail::kAssertFile, 181);
        if (!partnerInstance || !holderInstance)
            return;
        partnerSymmetry->UpdateSymmetry();
        partnerInstance->UpdateInstance();
        holderInstance->UpdateInstance();
    }
    if (Instance* const self = Detail::AsInstance(x))
        self->UpdateInstance();
}

// The member of x's ring that holds the symmetry link, when that is not x itself; null
// when x has no partner across instances or holds the link itself.
template <typename T> T* GetParentElement(T* x)
{
    T* const partner = GetSymmetry(x, true);
    if (!partner)
        return nullptr;
    Symmetry* const holder = Detail::AsSymmetry(partner)->GetSymmetry();
    tsAssert(holder != nullptr, Detail::kAssertFile, 113);
    if (!holder || Detail::IsSameObject(holder, x))
        return nullptr;
    return dynamic_cast<T*>(holder);
}

} // namespace Tessaline::LinkedPrimitive
