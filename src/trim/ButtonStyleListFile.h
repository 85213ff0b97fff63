#pragma once
// The button style lists that garment files carry: the style files beside the target file
// and the lists that name them, in the stream form (a 4-byte count, then the names) and
// the name form (one map with "qsName" per style).

#include "core/system/Assertion.h"

#include <QtCore/QString>

#include <cstddef>
#include <cstdio>
#include <set>
#include <vector>

class TSVariantList;

namespace Tessaline {

class ButtonStyleListFile {
  public:
    // folder(target) + base(target) + "_" + index + "." + extension; base is the name up
    // to its first ".".
    static QString StyleFilePath(const QString& target, std::size_t index,
                                 const QString& extension);
    // folder(target) + base(target): the place named in the save failure message.
    static QString StyleFileStem(const QString& target);
    // folder + the file name of name: a name read from a document cannot lead outside
    // folder. Empty for a name without a file name ("", ".", "..").
    static QString StylePathInFolder(const QString& folder, const QString& name);

    // Saves style i to paths[i]. Returns per style its file name, or an empty text when it
    // could not be saved: that is reported with message + places[i] + ", " + the style's
    // error text under code. The saved paths go into written when given.
    template <typename T>
    static std::vector<QString>
    SaveStyles(const std::vector<T*>& styles, const std::vector<QString>& paths,
               const std::vector<QString>& places, std::set<QString>* written,
               const QString& message, const QString& code)
    {
        std::vector<QString> names;
        for (std::size_t i = 0; i < styles.size(); ++i) {
            QString log;
            if (!styles[i]->Save(paths[i], log, false)) {
                tsError(message + places[i] + QStringLiteral(", ") + log, code, __FILE__, __LINE__);
                names.emplace_back();
                continue;
            }
            if (written)
                written->insert(paths[i]);
            names.push_back(FileName(paths[i]));
        }
        return names;
    }

    // The stream form of the saved styles: the count of the names that follow, then each
    // non-empty name, so that the count and the names stay in step.
    static bool WriteNames(FILE* file, const std::vector<QString>& names);
    // The names of the stream form; the list ends early at a name that cannot be read.
    static std::vector<QString> ReadNames(FILE* file);
    // The name form: an entry per style, an empty map for one that was not saved.
    static void AppendNameMaps(TSVariantList& list, const std::vector<QString>& names);
    // The names of the name form; an entry that is no map or has no "qsName" gives an
    // empty name.
    static std::vector<QString> ReadNames(const TSVariantList& list);

  private:
    static QString FileName(const QString& path);
};

} // namespace Tessaline
