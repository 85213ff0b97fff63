#include "core/text/LanguageTranslator.h"

#include "core/files/ApplicationBundle.h"
#include "core/system/Preferences.h"
#include "core/system/ProductInfo.h"

#include <QtCore/QCoreApplication>
#include <QtCore/QString>
#include <QtCore/QTranslator>

namespace {

constexpr char kLanguageFolder[] = "Language";

struct TranslationFiles {
    int code;
    const char* application;
    const char* scene;
};

// By language code. English (5007) has no files: the untranslated texts are English.
// The library's Italian and Vietnamese files are named in lower case.
constexpr TranslationFiles kTranslationFiles[] = {
    {5000, "tessalinedesigner_ko", "QorScene_ko"},
    {5001, "tessalinedesigner_ar", "QorScene_ar"},
    {5002, "tessalinedesigner_zh", "QorScene_zh"},
    {5003, "tessalinedesigner_ja", "QorScene_ja"},
    {5004, "tessalinedesigner_fr", "QorScene_fr"},
    {5005, "tessalinedesigner_ru", "QorScene_ru"},
    {5006, "tessalinedesigner_tr", "QorScene_tr"},
    {5008, "tessalinedesigner_pt_br", "QorScene_pt_br"},
    {5009, "tessalinedesigner_es", "QorScene_es"},
    {5010, "tessalinedesigner_it", "qorscene_it"},
    {5011, "tessalinedesigner_tw", "QorScene_tw"},
    {5012, "tessalinedesigner_vi", "qorscene_vi"},
};

const TranslationFiles* FilesOf(int code)
{
    for (const TranslationFiles& files : kTranslationFiles) {
        if (files.code == code)
            return &files;
    }
    return nullptr;
}

void LoadAndInstall(QTranslator& translator, const char* name, const QString& folder)
{
    if (translator.load(QLatin1String(name), folder))
        QCoreApplication::installTranslator(&translator);
}

} // namespace

namespace Tessaline {

LanguageTranslator* LanguageTranslator::m_Ptr = nullptr;

LanguageTranslator* LanguageTranslator::GetInstance()
{
    if (!m_Ptr)
        m_Ptr = new LanguageTranslator;
    return m_Ptr;
}

void LanguageTranslator::DestroyInstance()
{
    delete m_Ptr;
    m_Ptr = nullptr;
}

LanguageTranslator::LanguageTranslator()
    : m_appTranslator(std::make_unique<QTranslator>()),
      m_sceneTranslator(std::make_unique<QTranslator>())
{
}

// A destroyed QTranslator removes itself from the application.
LanguageTranslator::~LanguageTranslator() = default;

void LanguageTranslator::LoadLanguage()
{
    const QString folder = GetBundleResourcesFolderPath() + QLatin1String(kLanguageFolder);
    const int code = GetLanguageSettings(ProductInfo::GetInstance()->getName());
    const TranslationFiles* files = FilesOf(code);
    if (!files)
        return;
    LoadAndInstall(*m_appTranslator, files->application, folder);
    LoadAndInstall(*m_sceneTranslator, files->scene, folder);
}

} // namespace Tessaline
