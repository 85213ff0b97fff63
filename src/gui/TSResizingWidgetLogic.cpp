#include "gui/TSResizingWidgetLogic.h"

#include "core/gl/Text.h"
#include "gui/TSResizingWidget.h"
#include "gui/TSResizingWidgetInterface.h"
#include "theme/ColorAndStyleSheet.h"

#include <QtCore/QDebug>
#include <QtGui/QGuiApplication>
#include <QtGui/QImageReader>
#include <QtGui/QScreen>
#include <QtWidgets/QAction>
#include <QtWidgets/QFrame>
#include <QtWidgets/QLayout>
#include <QtWidgets/QMenu>
#include <QtWidgets/QMenuBar>

#include <cmath>

namespace {

constexpr float kLogicRatioEpsilon = 1e-5f;
constexpr int kMenuSeparatorHeight = 6;
constexpr int kMenuItemPadding = 4;

bool IsRatioOne(float ratio)
{
    return std::fabs(ratio - 1.0f) <= kLogicRatioEpsilon;
}

QList<QScreen*> Screens()
{
    return QGuiApplication::screens();
}

int PrimaryScreenNumber()
{
    const int index = Screens().indexOf(QGuiApplication::primaryScreen());
    return index < 0 ? 0 : index;
}

QScreen* ScreenAt(int screen)
{
    const QList<QScreen*> screens = Screens();
    if (screen < 0 || screen >= screens.size())
        screen = PrimaryScreenNumber();
    return screen < screens.size() ? screens.at(screen) : nullptr;
}

// Records the margins and the base size of a child met for the first time.
void RecordBaseValues(TSResizingWidget* owner, QObject* child)
{
    auto* widget = qobject_cast<QWidget*>(child);
    if (widget) {
        if (TSResizingWidgetLogic::IsBaseSize(widget))
            return;
        owner->SetContentsMargins(widget);
        TSResizingWidgetLogic::SetBaseSizeByCurSize(widget);
    } else if (!owner->HasContentsMargins(child)) {
        owner->SetContentsMargins(child);
    }
}

void ResetText(Tessaline::Text& text, float ratio)
{
    text.SetFontSize(unsigned(std::floor(float(text.GetRegisterFontSize()) * ratio + 0.5f)));
}

} // namespace

TSResizingWidget* TSResizingWidgetLogic::GetResizingWidget(QWidget* widget)
{
    auto* scalable = dynamic_cast<TSResizingWidgetInterface*>(widget);
    return scalable ? scalable->GetTSResizingWidget() : nullptr;
}

int TSResizingWidgetLogic::GetScreenNumber(QWidget* widget)
{
    if (!widget)
        return PrimaryScreenNumber();
    const int index = Screens().indexOf(widget->screen());
    return index < 0 ? PrimaryScreenNumber() : index;
}

bool TSResizingWidgetLogic::IsAvailableScreenNumber(int screen)
{
    return screen >= 0 && screen < Screens().size();
}

QRect TSResizingWidgetLogic::GetResolutionFromScreen(int screen)
{
    QScreen* target = ScreenAt(screen);
    return target ? target->geometry() : QRect();
}

float TSResizingWidgetLogic::GetScreenRatioFromScreenResolution(const QRect& geometry)
{
    const int w = geometry.width();
    const int h = geometry.height();
    if (w >= 2561 && w <= 3839 && h >= 1601 && h <= 2159)
        return 1.3f;
    if (w >= 3840 && h >= 2160)
        return 2.0f;
    return 1.0f;
}

QRect TSResizingWidgetLogic::GetScreenGeometry(QWidget* widget)
{
    return GetResolutionFromScreen(GetScreenNumber(widget));
}

QRect TSResizingWidgetLogic::GetAvailableGeometry(QWidget* widget)
{
    QScreen* target = ScreenAt(GetScreenNumber(widget));
    return target ? target->availableGeometry() : QRect();
}

int TSResizingWidgetLogic::UpdateFileIndexByRatio(TSResizingWidget* a, TSResizingWidget* b)
{
    if (b)
        return b->UpdateFileIndexByRatio();
    if (a)
        return a->UpdateFileIndexByRatio();
    return 3;
}

bool TSResizingWidgetLogic::IsBaseSize(QWidget* widget)
{
    return !widget || widget->baseSize() != QSize(0, 0);
}

void TSResizingWidgetLogic::SetBaseSizeByCurSize(QWidget* widget)
{
    if (!widget)
        return;
    widget->setBaseSize(widget->size());
    if (auto* scalable = dynamic_cast<TSResizingWidgetInterface*>(widget))
        scalable->SetBaseSize();
}

bool TSResizingWidgetLogic::StartReSizingWidget(QWidget* window, QWidget* /*titleBar*/)
{
    TSResizingWidget* object = GetResizingWidget(window);
    if (!object)
        return false;
    if (!object->IsChangedScreen() && IsBaseSize(window))
        return false;
    ResetResize(window);
    object->UpdateCurrentScreenRatio(GetScreenNumber(window));
    ResizeParentWidget(window);
    return true;
}

void TSResizingWidgetLogic::StartReSizingWidget(QList<QObject*> objects, QWidget* /*widget*/,
                                                bool enabled)
{
    if (!enabled)
        return;
    for (QObject* object : objects)
        ResetResize(object);
    for (QObject* object : objects) {
        auto* window = qobject_cast<QWidget*>(object);
        TSResizingWidget* scaling = GetResizingWidget(window);
        if (!scaling || (!scaling->IsChangedScreen() && IsBaseSize(window)))
            continue;
        scaling->UpdateCurrentScreenRatio(GetScreenNumber(window));
        ResizeParentWidget(window);
    }
}

void TSResizingWidgetLogic::ResetResize(QObject* object)
{
    if (!object)
        return;
    for (QObject* child : object->children())
        ResetResize(child);
    if (TSResizingWidget* scaling = GetResizingWidget(qobject_cast<QWidget*>(object)))
        scaling->ResetResize();
}

void TSResizingWidgetLogic::ResetResize(QList<QObject*>& objects)
{
    for (QObject* object : objects)
        ResetResize(object);
}

bool TSResizingWidgetLogic::ResizeParentWidget(QWidget* window)
{
    TSResizingWidget* object = GetResizingWidget(window);
    if (!object)
        return false;
    const float ratio = object->GetScreenRatio();
    if (!object->IsFinishFirstResize()) {
        object->SetParentStyleSheet(window->styleSheet());
        if (IsRatioOne(ratio)) {
            ResizeChildWidget(object, window, false);
            if (!IsBaseSize(window)) {
                object->SetContentsMargins(window);
                SetBaseSizeByCurSize(window);
            }
            object->CompleteResizing();
            return false;
        }
    }
    ResizeChildWidget(object, window, object->IsFinishFirstResize());
    const QSizePolicy policy = window->sizePolicy();
    window->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    if (!IsBaseSize(window)) {
        object->SetContentsMargins(window);
        SetBaseSizeByCurSize(window);
    }
    const bool adjust = object->GetData().m_bParentAdjustSizing;
    if (adjust)
        window->adjustSize();
    if (auto* scalable = dynamic_cast<TSResizingWidgetInterface*>(window))
        scalable->UpdateAllIconImage();
    if (adjust)
        window->adjustSize();
    window->setSizePolicy(policy);
    window->setStyleSheet(QString());
    window->setStyleSheet(ParsingStyleSheet(ratio, object->GetParentStyleSheet()));
    object->CompleteResizing();
    return true;
}

void TSResizingWidgetLogic::ResizeChildWidget(TSResizingWidget* owner, QObject* object, bool first)
{
    if (!owner || !object)
        return;
    TSResizingWidget* own = GetResizingWidget(qobject_cast<QWidget*>(object));
    if (own) {
        own->InitializeQWidget();
        own->SetScreenRatio(owner->GetStoredScreenRatio());
    }
    const bool unscaledFirst = !first && IsRatioOne(owner->GetStoredScreenRatio());
    for (QObject* child : object->children()) {
        ResizeChildWidget(owner, child, first);
        RecordBaseValues(owner, child);
        if (unscaledFirst)
            continue;
        TSResizingWidget* childScaling = GetResizingWidget(qobject_cast<QWidget*>(child));
        if (childScaling && childScaling->IsCompletedResizing())
            continue;
        if (auto* frame = qobject_cast<QFrame*>(child))
            frame->adjustSize();
    }
    if (own)
        own->UpdateStyleSheet(own->GetScreenRatio(), true);
}

int TSResizingWidgetLogic::GetMenuMaximumHeight(QList<QAction*>& actions)
{
    const int itemHeight = Tessaline::ColorAndStyleSheet::GetInstance()->m_MenuItemHeight.toInt();
    int height = 0;
    for (const QAction* action : actions)
        height += action->isSeparator() ? kMenuSeparatorHeight : itemHeight + kMenuItemPadding;
    return height;
}

void TSResizingWidgetLogic::SetMenuMaximumHeight(TSResizingWidget* object, QMenu* menu)
{
    if (!object || !menu)
        return;
    QList<QAction*> actions = menu->actions();
    menu->setMaximumHeight(int(float(GetMenuMaximumHeight(actions)) * object->GetScreenRatio()));
}

void TSResizingWidgetLogic::SetMenuMaximumHeight(TSResizingWidget* object, QMenuBar* menuBar)
{
    if (!object || !menuBar)
        return;
    for (QObject* child : menuBar->children()) {
        if (auto* menu = qobject_cast<QMenu*>(child))
            SetMenuMaximumHeight(object, menu);
    }
}

void TSResizingWidgetLogic::UpdateGLFontSizeIn2D(float ratio)
{
    using namespace Tessaline;
    for (Text* text : {&TS_Gothic10Text, &TS_Gothic12Text, &TS_Gothic15Text, &TS_Gothic20Text,
                       &TS_Gothic30Text, &TS_Gothic10Text_OutlineFont})
        ResetText(*text, ratio);
}

void TSResizingWidgetLogic::UpdateGLFontSizeIn3D(float ratio)
{
    using namespace Tessaline;
    for (Text* text : {&TS_Gothic10TextIn3D, &TS_Gothic12TextIn3D, &TS_Gothic15TextIn3D,
                       &TS_Gothic20TextIn3D, &TS_Gothic30TextIn3D})
        ResetText(*text, ratio);
}

QSize TSResizingWidgetLogic::GetPixmapSize(const QString& file)
{
    QImageReader reader(file);
    return reader.canRead() ? reader.size() : QSize();
}

void TSResizingWidgetLogic::DebugConsole(QWidget* widget)
{
    if (!widget)
        return;
    qDebug() << "object name: " << widget->objectName();
    qDebug() << "object base size: " << widget->baseSize();
    qDebug() << "object minimum size: " << widget->minimumSize();
    qDebug() << "object maximum size: " << widget->maximumSize();
    qDebug() << "object size: " << widget->size();
    TSResizingWidget* object = GetResizingWidget(widget);
    if (!object)
        return;
    qDebug() << "ratio: " << object->GetStoredScreenRatio();
    qDebug() << "styleSheet count: " << object->GetStyleSheetCount();
    qDebug() << "HTML count: " << object->GetHTMLCount();
    qDebug() << "Margins count: " << object->GetMarginsCount();
    qDebug() << "IconSize count: " << object->GetIconSizeCount();
    qDebug() << "HeaderView count: " << object->GetColumnWidthCount();
}
