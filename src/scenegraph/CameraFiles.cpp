// Camera: the transformation file, a delimited text holding the camera's pose.
//
// Fields follow each other without line breaks, each closed by "|^^|": "Version: 1",
// "Type: 0" (the matrix is the pose, camera to world) or "Type: 1" (the view matrix), and
// the sixteen numbers of the matrix with six decimals, row by row, so that each row ends
// with a translation component. Numbers are written and read with a '.' decimal point
// whatever the locale.
#include "scenegraph/Camera.h"

#include "core/files/FileOperations.h"
#include "mathsim/MatrixFunctions.h"
#include "registry/Library.h"

#include <QtCore/QByteArray>
#include <QtCore/QList>

#include <cmath>
#include <cstdio>

namespace Tessaline {

namespace {

constexpr char kCameraFileDelimiter[] = "|^^|";
constexpr char kCameraFileVersion[] = "Version: 1|^^|";
constexpr char kCameraFileVersionPrefix[] = "Version: ";
constexpr char kCameraFileTypePrefix[] = "Type: ";
constexpr int kCameraPoseType = 0;
constexpr int kCameraViewType = 1;
// The largest transformation file read: the fields take about 250 bytes.
constexpr long kCameraFileLargest = 64 * 1024;

// Element index of the matrix at position i of the row-by-row order.
int RowOrderElement(int i)
{
    return (i % 4) * 4 + i / 4;
}

// The whole file, or false when it cannot be opened or is too large to be one.
bool ReadCameraFile(const QString& path, QByteArray& contents)
{
    FILE* file = FileOpen(&path, "r");
    if (!file)
        return false;
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, file)) > 0) {
        contents.append(buffer, int(read));
        if (contents.size() > kCameraFileLargest)
            break;
    }
    std::fclose(file);
    return contents.size() <= kCameraFileLargest;
}

// The whole number after prefix in field; false when the field is not of that form.
bool ParseCameraFileInt(const QByteArray& field, const char* prefix, int& value)
{
    if (!field.startsWith(prefix))
        return false;
    bool ok = false;
    value = field.mid(int(qstrlen(prefix))).trimmed().toInt(&ok);
    return ok;
}

// The sixteen numbers of the matrix field, row by row; false unless there are exactly
// sixteen finite numbers.
bool ParseCameraFileMatrix(const QByteArray& field, mat4& matrix)
{
    const QList<QByteArray> numbers = field.simplified().split(' ');
    if (numbers.size() != 16)
        return false;
    mat4 parsed;
    for (int i = 0; i < 16; ++i) {
        bool ok = false;
        const float value = numbers[i].toFloat(&ok);
        if (!ok || !std::isfinite(value))
            return false;
        parsed[RowOrderElement(i)] = value;
    }
    matrix = parsed;
    return true;
}

} // namespace

void Camera::SaveTransformation(const QString& path)
{
    Library* library = Library::GetInstance();
    library->SetProgress(QStringLiteral("Saving Camera Transformation"), 10);
    QByteArray contents(kCameraFileVersion);
    contents += kCameraFileTypePrefix;
    contents += QByteArray::number(kCameraPoseType);
    contents += kCameraFileDelimiter;
    const mat4 pose = GetPose();
    library->SetProgress(QStringLiteral("Saving Camera Transformation"), 50);
    for (int i = 0; i < 16; ++i) {
        if (i > 0)
            contents += ' ';
        contents += QByteArray::number(double(pose[RowOrderElement(i)]), 'f', 6);
    }
    contents += kCameraFileDelimiter;
    // Written whole or not at all.
    FileSaveViaQByteArray(path, &contents);
}

void Camera::LoadTransformation(const QString& path)
{
    Library* library = Library::GetInstance();
    library->SetProgress(QStringLiteral("Loading Camera Transformation"), 10);
    QByteArray contents;
    if (!ReadCameraFile(path, contents))
        return;
    const QList<QByteArray> fields = contents.split('|');
    // "a|^^|b|^^|c|^^|" splits into a, "^^", b, "^^", c, "^^" and a last empty piece.
    int version = 0;
    int type = -1;
    if (fields.size() < 5 || !ParseCameraFileInt(fields[0], kCameraFileVersionPrefix, version) ||
        !ParseCameraFileInt(fields[2], kCameraFileTypePrefix, type))
        return;
    library->SetProgress(QStringLiteral("Loading Camera Transformation"), 30);
    // Of another type there is no matrix to read: the camera stays where it is.
    if (type != kCameraPoseType && type != kCameraViewType)
        return;
    mat4 matrix;
    if (!ParseCameraFileMatrix(fields[4], matrix))
        return;
    library->SetProgress(QStringLiteral("Loading Camera Transformation"), 60);
    if (type == kCameraPoseType)
        SetPose(matrix);
    else
        SetMatrix(matrix);
    library->SetProgress(QStringLiteral("Loading Camera Transformation"), 90);
}

} // namespace Tessaline
