#pragma once
// The naming scheme of new elements and of copies, over the names of a list the user
// sees: "FABRIC 3", "Button 2", "Shirt Copy 2". Only entries shown in the list count;
// the list's emptiness looks at every entry.

#include <QtCore/QString>

#include <vector>

namespace Tessaline {

class UniqueName {
  public:
    // One entry of the list searched: its name and whether it is shown.
    struct Entry {
        QString name;
        bool present = true;
    };

    // The base from which a copy's name is made: "Shirt" and "Shirt Copy 3" give
    // "Shirt Copy", "Shirt 3" gives "Shirt 3 Copy"; an empty or all-space name is kept.
    static QString ComputeBaseName(const QString& name);

    // base + " " + one more than the highest number that follows base (and a space) in a
    // shown name; the search for base is case-sensitive.
    static QString MakeCopyName(const QString& base, const std::vector<Entry>& entries);

    // emptyName when the list has no entry at all; otherwise prefix + " " + one more than
    // the highest number n of the shown names "<prefix> <n>" (prefix case-sensitive).
    static QString MakeDefaultName(const QString& prefix, const QString& emptyName,
                                   const std::vector<Entry>& entries);

  private:
    // The second space-separated section of text as a 32-bit decimal number, or 0 when it
    // is none.
    static int NumberAfterFirstWord(const QString& text);
};

} // namespace Tessaline
