#pragma once
// Registries with topstitch and puckering styles for the thick-line tests, and topstitch
// styles whose stitch slots are set up as a test needs them.

#include "ParametricLineTestSupport.h"

#include "registry/Library.h"
#include "render/GraphicOptions.h"
#include "sewingstyle/MultiStitchProperty.h"
#include "sewingstyle/PuckeringProperty.h"
#include "sewingstyle/StitchProperty.h"
#include "sewingstyle/ThickParametricLine.h"
#include "sewingstyle/TopStitchStyleProperty.h"
#include "support/RegistryFixture.h"

#include <QtCore/QString>

namespace ThickLineTestSupport {

using namespace Tessaline;

// A registry whose style lists hold what a test adds; shaders on.
class ThickLineRegistryFixture : public QorTestSupport::RegistryFixture {
  protected:
    void SetUp() override
    {
        RegistryFixture::SetUp();
        library->SetShowMessageBox(false);
        GraphicOptions::GetInstance()->SetUseShader(true);
    }

    // A shown style in the current list and the full library, referred by nothing.
    TopStitchStyleProperty* AddTopStitchStyle(const QString& name)
    {
        auto* style = new TopStitchStyleProperty(name);
        library->GetCurrentTopStitchStyleList().InsertElement(style);
        style->MinusRefer();
        return style;
    }
    PuckeringProperty* AddPuckeringStyle()
    {
        auto* style = new PuckeringProperty();
        library->GetCurrentPuckeringStyleList().InsertElement(style);
        style->MinusRefer();
        return style;
    }
};

// Enables the first count slots of the style, each with lines thread lines and the kind.
inline void SetUpStitches(TopStitchStyleProperty* style, int count, int lines,
                          const QString& kind = QString())
{
    MultiStitchProperty* const multi = style->GetMultiStitchProperty();
    for (int i = 0; i < multi->GetNumberOfStitchProperty(); ++i) {
        StitchProperty* const stitch = multi->GetStitchPropertyListItem(i);
        stitch->SetEnable(i < count);
        stitch->SetNumberOfLines(lines);
        stitch->SetStitchKindName(kind);
    }
}

} // namespace ThickLineTestSupport
