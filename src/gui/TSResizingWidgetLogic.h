#pragma once
// Static operations of the UI scaling: the scale ratio of a screen, the rescale of a
// window and its children when it comes onto a screen with another ratio, menu heights,
// the OpenGL text sizes, and the rewriting of style sheets and HTML texts for a ratio.
//
// TSResizingWidgetLogic.cpp holds the screens and the rescale; TSResizingWidgetLogicText.cpp
// the style-sheet and HTML rewriting, the theme style sheets and the size rules.
//
// The rewriting copies every character and replaces only the numbers of the scaled size
// properties ("font", "width", "height", "font-size", "min-width", "min-height" and the
// four "margin-<side>" properties) by the number times the ratio, truncated. A point ends
// a number, so 1.5px at ratio 2 reads 2.10px. It works on 8-bit text in the local
// encoding; the texts may be of any length.

#include "gui/TSResizingWidgetTypes.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>
#include <QtCore/QRect>
#include <QtCore/QSize>
#include <QtCore/QString>
#include <QtCore/QStringList>

class QAction;
class QMenu;
class QMenuBar;
class QObject;
class QWidget;
class TSResizingWidget;

class TSResizingWidgetLogic {
  public:
    // Screens. A number outside 0 .. count - 1 stands for the primary screen.
    static TSResizingWidget* GetResizingWidget(QWidget* widget);
    static int GetScreenNumber(QWidget* widget);
    static bool IsAvailableScreenNumber(int screen);
    static QRect GetResolutionFromScreen(int screen);
    // 1.3 for 2561..3839 x 1601..2159, 2.0 from 3840 x 2160 on, else 1.0.
    static float GetScreenRatioFromScreenResolution(const QRect& geometry);
    static QRect GetScreenGeometry(QWidget* widget);
    static QRect GetAvailableGeometry(QWidget* widget);
    // 3 at ratio 1, 4 at 1.3, 5 at 2.0, else 3; b's ratio when it has one, else a's.
    static int UpdateFileIndexByRatio(TSResizingWidget* a, TSResizingWidget* b);

    // Base sizes: (0, 0) means never recorded. A null widget counts as recorded.
    static bool IsBaseSize(QWidget* widget);
    static void SetBaseSizeByCurSize(QWidget* widget);

    // Rescale of a window; false when nothing was rescaled. The title bar is not used.
    static bool StartReSizingWidget(QWidget* window, QWidget* titleBar);
    static void StartReSizingWidget(QList<QObject*> objects, QWidget* widget, bool enabled);
    static void ResetResize(QObject* object);
    static void ResetResize(QList<QObject*>& objects);
    static bool ResizeParentWidget(QWidget* window);
    static void ResizeChildWidget(TSResizingWidget* owner, QObject* object, bool first);

    // Menus: 6 per separator plus (theme item height + 4) per other action.
    static int GetMenuMaximumHeight(QList<QAction*>& actions);
    static void SetMenuMaximumHeight(TSResizingWidget* object, QMenu* menu);
    static void SetMenuMaximumHeight(TSResizingWidget* object, QMenuBar* menuBar);

    // OpenGL text labels of the 2D and 3D windows: registered size x ratio, rounded.
    static void UpdateGLFontSizeIn2D(float ratio);
    static void UpdateGLFontSizeIn3D(float ratio);

    // The image file's size; invalid when it cannot be loaded.
    static QSize GetPixmapSize(const QString& file);
    static void DebugConsole(QWidget* widget);

    // Operations kept for callers that ask; they do nothing.
    static bool ResizeLabel(QWidget*) { return false; }
    static bool ResizeLabel(QWidget*, float) { return false; }
    static bool ResizeWidget(QWidget*) { return false; }
    static bool ResizeWidget(QWidget*, float) { return false; }
    static bool ResizePushButton(QWidget*) { return false; }
    static bool ResizeToolButton(QWidget*) { return false; }
    static bool ResizeImageWidget(QWidget*) { return false; }
    static bool ResizeFromVerticalPolicy(QWidget*) { return false; }
    static bool ResizeFromHorizontalPolicy(QWidget*) { return false; }
    static bool ResizeFromSizePolicy(QWidget*) { return false; }
    static bool ForceResizeOneSelfWidget(QWidget*) { return false; }
    static bool ForceResizeOneSelfWidget(QWidget*, float) { return false; }
    static bool ResizeOneSelfWidgetInherited(QWidget*) { return false; }
    static bool NeedToUpdate(QWidget*) { return false; }
    static void SetStylesheetForMenuBar(TSResizingWidget*, QMenuBar*) {}
    static void SetStylesheetForMenu(TSResizingWidget*, QMenu*) {}
    static void SetStylesheetForMenu(TSResizingWidget*, QMenu&) {}

    // Style sheets and HTML rewritten for the ratio; empty texts come back empty.
    static QString ParsingStyleSheet(float ratio, const QString& sheet);
    static QString ParsingHTML(float ratio, const QString& html);
    // The walks: rules cut at close, selectors before open; in HTML, tags cut at close
    // after open, and only their double-quoted pieces are rewritten.
    static QString SeparateHeaderAndBody_StyleSheet(float ratio, const QString& sheet,
                                                    const QString& open, const QString& close);
    static QString SeparateHeaderAndBody_HTML(float ratio, const QString& html, const QString& open,
                                              const QString& close);
    // One declaration list rewritten and appended to out (without selector: empty one).
    static void ExtractPropertyName(float ratio, const QByteArray& body, QByteArray& out);
    static void ExtractPropertyName(float ratio, const QByteArray& selector, const QByteArray& body,
                                    QByteArray& out);
    // One value from start on; returns the index where it stopped.
    static int ExtractPropertyValue(float ratio, const QByteArray& selector, const QByteArray& body,
                                    QByteArray& out, const QByteArray& name, int start);
    // Writes the changed number and answers true, or false when it stays as it is.
    static bool EditPropertyValue(float ratio, const QByteArray& name, const QByteArray& number,
                                  const QByteArray& selector, QByteArray& out);
    static bool FilterPropertyNameWithoutCondition(const QByteArray& name);
    // Inside a rule whose selector is exactly "QMenu" or "QMenuBar", every number except
    // those of "padding-left" becomes 23 at ratio 1.3, 30 at 2.0 and 20 otherwise.
    static bool FilterPropertyNameWithHeader(const QByteArray& name, const QByteArray& selector,
                                             float* value, float ratio);
    static QString RestoreStyleSheet(const QString& selector, const QString& body,
                                     const QString& open, const QString& close);

    // Appends the widget's theme style sheet for the object's ratio, once per kind.
    static void SelectStyleSheetByWidget(TSResizingWidget* object, QWidget* widget, QString& out);
    // The kind of the first listed class the widget is; -1 for none (or null).
    static int GetThemeWidgetType(QWidget* widget);

    // Size rules for sizes the rewriting cannot reach. Appends selector{width; height}.
    static void HandlingExceptionInStyleSheet(TSResizingWidget* object, QWidget* widget,
                                              const QString& selector, QSize size);
    // Replaces the sheet by prefix + "<v x r>;}".
    static void HandlingExceptionInStyleSheet(TSResizingWidget* object, QWidget* widget,
                                              const QString& prefix, int value);
    // Replaces the sheet by the sized rule with the button-box icon flag.
    static void HandlingExceptionInStyleSheet(TSResizingWidget* object, QWidget* widget,
                                              const QString& selector, QSize size, int icons);
    // Replaces the sheet by prefix + the four margins x r + ";}".
    static void HandlingExceptionInStyleSheet(TSResizingWidget* object, QWidget* widget,
                                              const QString& prefix, QRect margins);
    static void HandlingExceptionInStyleSheet(TSResizingWidget* object, QList<QWidget*>& widgets,
                                              const QString& prefix, int value);
    static void HandlingExceptionInStyleSheet(TSResizingWidget* object, QList<QWidget*>& widgets,
                                              const QString& selector, QSize size);
    // The i-th text and value (or values) for the i-th widget; the lists are at least as
    // long as the widget list.
    static void HandlingExceptionInStyleSheet(TSResizingWidget* object, QList<QWidget*>& widgets,
                                              QStringList& prefixes, QList<int>& values);
    static void HandlingExceptionInStyleSheet(TSResizingWidget* object, QList<QWidget*>& widgets,
                                              QStringList& selectors, QList<QSize>& sizes);
    static void HandlingExceptionInStyleSheet(TSResizingWidget* object, QList<QWidget*>& widgets,
                                              QStringList& selectors, QList<QSize>& sizes,
                                              QList<int>& icons);
    // Appends "<n>px" (the ratio is not used).
    static void HandlingExceptionInHTMLTextBrowser(TSResizingWidget* object, QString& html,
                                                   int value);
};
