#pragma once
// The host's sample garment: a plain two-panel tee (front and back), each panel a closed
// outline of straight lines and curves (neckline, armholes) in millimetres with a few inner
// lines (the hem's fold line on both, a chest pocket with its flap's fold line on the front,
// a yoke line on the back), sewn at the sides and shoulders by four sewings and meshed by
// the editor as for the 3D garment. It is added to the pattern editor's garment as one step
// of its undo history.
//
// The sample owns its panels and sewings; the editor only lists them. On destruction the
// sample takes them out of the editor's lists (and its children) before deleting them, so
// the editor must outlive the sample's use of it or be detached first.

#include <QtCore/QString>

#include <memory>
#include <vector>

namespace Tessaline {
class Pattern;
class PatternEditor;
class SeamLinePairGroup;
} // namespace Tessaline

class SampleGarment {
  public:
    SampleGarment();
    ~SampleGarment();

    SampleGarment(const SampleGarment&) = delete;
    SampleGarment& operator=(const SampleGarment&) = delete;

    // Builds the tee and adds it to the editor's garment as one undo step named "Sample
    // Garment"; false with the reason in Error() (nothing is added then). Once only.
    bool AddTo(Tessaline::PatternEditor& editor);
    QString Error() const { return m_Error; }

    // The panels (front first) and sewings, empty before AddTo.
    const std::vector<std::unique_ptr<Tessaline::Pattern>>& GetPanels() const { return m_Panels; }
    const std::vector<std::unique_ptr<Tessaline::SeamLinePairGroup>>& GetSewings() const
    {
        return m_Sewings;
    }
    // The number of outline lines over both panels.
    int GetLineCount() const;

  private:
    void Release();

    Tessaline::PatternEditor* m_pEditor = nullptr;
    std::vector<std::unique_ptr<Tessaline::Pattern>> m_Panels;
    std::vector<std::unique_ptr<Tessaline::SeamLinePairGroup>> m_Sewings;
    QString m_Error;
};
