#pragma once
// One zipper slider or puller preset file of the preset browser: its path, whether it
// could be read (it holds a picture and a model), and its picture.

#include <QtCore/QString>

#include <memory>

class QPixmap;

namespace Tessaline {

class ZipperSliderInfo {
  public:
    // Reads the preset (kind 29 for a slider, 30 for a puller) at once.
    ZipperSliderInfo(QString path, bool isSlider);
    virtual ~ZipperSliderInfo();
    ZipperSliderInfo(const ZipperSliderInfo&) = delete;
    ZipperSliderInfo& operator=(const ZipperSliderInfo&) = delete;

    void Initialize();
    // Unpacks the preset: true when it holds a ".png" and an ".obj" entry; the picture then
    // becomes the thumbnail when it can be read. An unpacking failure is reported as
    // "E12013"; a preset without both entries is false without a message.
    bool CreateThumbnail();

    bool IsVaild() const { return m_bValid; }
    // Null when the picture could not be read.
    QPixmap* GetThumbnail() const { return m_pThumbnail.get(); }
    QString GetFilePath() const { return m_FilePath; }

  private:
    bool m_bValid = false;
    std::unique_ptr<QPixmap> m_pThumbnail;
    QString m_FilePath;
    bool m_bIsSlider = true;
};

} // namespace Tessaline
