#pragma once
// Elements for the container tests: one that reports its destruction, and a small style
// class that meets what a style library asks of its elements and loads itself from a
// one-line text file ("style <name> <value>").

#include "scene/Element.h"

#include <QtCore/QFile>
#include <QtCore/QString>
#include <QtCore/QStringList>

#include <vector>

namespace ElementContainerTestSupport {

// Appends its tag to a shared log when destroyed.
class TrackedElement : public Tessaline::Element {
  public:
    TrackedElement(char tag, std::vector<char>& deleted) : m_tag(tag), m_deleted(deleted) {}
    ~TrackedElement() override { m_deleted.push_back(m_tag); }
    char Tag() const { return m_tag; }

  private:
    char m_tag;
    std::vector<char>& m_deleted;
};

class TestStyle : public Tessaline::Element {
  public:
    TestStyle() : TestStyle(QString()) {}
    explicit TestStyle(const QString& name)
    {
        SetName(name);
        SetDefaultName(QStringLiteral("Default Test"));
        SetNamePrefix(QStringLiteral("Test"));
        ++s_liveCount;
    }
    TestStyle(const TestStyle& other) : TestStyle() { *this = other; }
    ~TestStyle() override { --s_liveCount; }

    // As the real styles: the name and the value, not the element's state.
    TestStyle& operator=(const TestStyle& other)
    {
        SetName(other.GetName());
        value = other.value;
        return *this;
    }
    bool operator==(const TestStyle& other) const { return value == other.value; }
    void Reset() { value = 0; }

    bool LoadFile(QString path) override
    {
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly))
            return false;
        const QStringList words = QString::fromUtf8(file.readAll()).split(QLatin1Char(' '));
        bool isNumber = false;
        const int loaded = words.size() == 3 ? words[2].toInt(&isNumber) : 0;
        if (words[0] != QLatin1String("style") || !isNumber)
            return false;
        SetName(words[1]);
        value = loaded;
        return true;
    }

    int value = 0;
    static inline int s_liveCount = 0;
};

} // namespace ElementContainerTestSupport
