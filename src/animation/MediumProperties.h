#pragma once
// The render output settings: what a production render produces (an image, turntable
// images or a turntable video), in which format, under which names and in which folder.
// The registry makes one in Create and deletes it in Clear.
//
// This holds the output settings of its own, read from the user's remembered choices; the
// image, turntable and video settings and the medium file come with the render settings.

#include "scene/SceneObject.h"

#include <QtCore/QString>

namespace Tessaline {

class MediumProperties : public SceneObject {
  public:
    // Named "Render_Image/Video Property". The file-name prefix, the folder and the format
    // are the remembered ones (the product's "Path" settings: "VRayRenderImageSavePrefix",
    // "VRayRenderImageSavePath", "VRayRenderImageSaveFormat"); an empty prefix gives
    // "Untitled", an empty folder the assets folder.
    MediumProperties();
    ~MediumProperties() override;

    // 0 "Image", 1 "Turntable Images", 2 "Turntable Video".
    int m_iMediumType = 0;
    QString m_qsSaveFileName;
    QString m_qsSavePath;
    // 0 PNG, 1 JPG.
    int m_iSaveFormat = 0;
    // Numbered files are reused instead of searching for a free number.
    bool m_bSaveOverWriting = false;

  private:
    MediumProperties(const MediumProperties&) = delete;
    MediumProperties& operator=(const MediumProperties&) = delete;
};

} // namespace Tessaline
