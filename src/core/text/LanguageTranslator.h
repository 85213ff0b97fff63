#pragma once
// Installs the translations of the user-interface language chosen in the preferences:
// one file for the host application's texts and one for this library's, both in the
// "Language" folder of the bundle's resources. The host calls LoadLanguage once at
// start-up, before it builds its windows.

#include <memory>

class QTranslator;

namespace Tessaline {

class LanguageTranslator {
  public:
    // The translator, created on first use.
    static LanguageTranslator* GetInstance();
    // Deletes the translator, which takes its translations out of the application; a
    // second call finds nothing to delete.
    static void DestroyInstance();

    ~LanguageTranslator();

    // Loads and installs the files of the chosen language (GetLanguageSettings, which
    // also records the language in the preferences). English, or a code without files,
    // loads nothing. Each file is looked up by the toolkit's standard search, which adds
    // ".qm" and falls back to shorter names cut at the last "_" or "." (pt_br, then pt,
    // then none); a file that is missing or unreadable is not installed.
    void LoadLanguage();

  private:
    LanguageTranslator();
    LanguageTranslator(const LanguageTranslator&) = delete;
    LanguageTranslator& operator=(const LanguageTranslator&) = delete;

    static LanguageTranslator* m_Ptr;

    // The host application's texts, then this library's.
    std::unique_ptr<QTranslator> m_appTranslator;
    std::unique_ptr<QTranslator> m_sceneTranslator;
};

} // namespace Tessaline
