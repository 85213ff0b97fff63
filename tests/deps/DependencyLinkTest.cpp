// Each third-party library the system is built on is found, linked and answers.
#include <GL/glew.h>
#include <GL/glu.h>

#include <CGAL/Exact_predicates_inexact_constructions_kernel.h>
#include <Eigen/Dense>
#include <FTGL/ftgl.h>
#include <FreeImage.h>
#include <LBFGS.h>
#include <QtCore/QByteArray>
#include <QtCore/QCoreApplication>
#include <QtXml/QDomDocument>
#include <curl/curl.h>
#include <glm/glm.hpp>
#include <md5.h>
#include <opencv2/core.hpp>
#include <opensubdiv/sdc/types.h>
#include <tinyxml2.h>
#include <unzip.h>
#include <webp/encode.h>
#include <zip.h>
#include <zlib.h>
#include <omp.h>
#include <dae.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <string>

TEST(DependencyLink, CompressionAndContainersAnswer)
{
    EXPECT_STREQ(zlibVersion(), ZLIB_VERSION);
    const char text[] = "The quick brown fox";
    const char check[] = "123456789"; // the standard CRC-32 check value
    EXPECT_EQ(crc32(0L, reinterpret_cast<const Bytef*>(check), sizeof(check) - 1), 0xCBF43926UL);

    std::string path = ::testing::TempDir() + "deps_probe.zip";
    zipFile zf = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
    ASSERT_NE(zf, nullptr);
    ASSERT_EQ(zipOpenNewFileInZip(zf, "a.txt", nullptr, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED,
                                  Z_DEFAULT_COMPRESSION),
              ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zf, text, sizeof(text) - 1), ZIP_OK);
    zipCloseFileInZip(zf);
    zipClose(zf, nullptr);
    unzFile uf = unzOpen(path.c_str());
    ASSERT_NE(uf, nullptr);
    EXPECT_EQ(unzLocateFile(uf, "a.txt", 0), UNZ_OK);
    unzClose(uf);
    std::remove(path.c_str());
}

TEST(DependencyLink, DigestsXmlAndNetworkLibrariesAnswer)
{
    MD5_CTX ctx;
    MD5Init(&ctx);
    MD5Update(&ctx, reinterpret_cast<const uint8_t*>("abc"), 3);
    char hex[MD5_DIGEST_STRING_LENGTH];
    MD5End(&ctx, hex);
    EXPECT_STREQ(hex, "900150983cd24fb0d6963f7d28e17f72");

    tinyxml2::XMLDocument doc;
    ASSERT_EQ(doc.Parse("<a b=\"7\"/>"), tinyxml2::XML_SUCCESS);
    EXPECT_EQ(doc.FirstChildElement("a")->IntAttribute("b"), 7);

    QDomDocument dom;
    EXPECT_TRUE(dom.setContent(QByteArray("<x><y/></x>")));
    EXPECT_EQ(dom.documentElement().tagName(), QString("x"));

    curl_version_info_data* info = curl_version_info(CURLVERSION_NOW);
    ASSERT_NE(info, nullptr);
    EXPECT_TRUE(info->features & CURL_VERSION_SSL);
}

TEST(DependencyLink, ImageLibrariesAnswer)
{
    FreeImage_Initialise(FALSE);
    FIBITMAP* bitmap = FreeImage_Allocate(4, 4, 24);
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(FreeImage_GetWidth(bitmap), 4u);
    FreeImage_Unload(bitmap);
    FreeImage_DeInitialise();

    cv::Mat m = cv::Mat::eye(3, 3, CV_32F);
    EXPECT_EQ(cv::countNonZero(m), 3);
    EXPECT_GE(CV_VERSION_MAJOR, 4);

    EXPECT_GT(WebPGetEncoderVersion(), 0);
}

TEST(DependencyLink, NumericLibrariesAnswer)
{
    Eigen::Matrix2f a;
    a << 2, 0, 0, 4;
    EXPECT_FLOAT_EQ(a.inverse()(1, 1), 0.25f);

    glm::vec3 v = glm::cross(glm::vec3(1, 0, 0), glm::vec3(0, 1, 0));
    EXPECT_FLOAT_EQ(v.z, 1.0f);

    // A quadratic bowl: the minimiser must find its centre.
    struct Bowl {
        float operator()(const Eigen::VectorXf& x, Eigen::VectorXf& grad)
        {
            grad = 2.0f * (x.array() - 3.0f).matrix();
            return (x.array() - 3.0f).square().sum();
        }
    } bowl;
    LBFGSpp::LBFGSParam<float> param;
    LBFGSpp::LBFGSSolver<float> solver(param);
    Eigen::VectorXf x = Eigen::VectorXf::Zero(3);
    float fx = 0;
    solver.minimize(bowl, x, fx);
    EXPECT_NEAR(x[0], 3.0f, 1e-3f);

    using K = CGAL::Exact_predicates_inexact_constructions_kernel;
    EXPECT_EQ(CGAL::orientation(K::Point_2(0, 0), K::Point_2(1, 0), K::Point_2(0, 1)),
              CGAL::LEFT_TURN);

    EXPECT_GE(omp_get_max_threads(), 1);
    EXPECT_STREQ(OpenSubdiv::Sdc::SchemeTypeTraits::GetName(OpenSubdiv::Sdc::SCHEME_CATMARK),
                 "catmark");
}

TEST(DependencyLink, SceneAndTextLibrariesAnswer)
{
    DAE dae(nullptr, nullptr, "1.4.1");
    EXPECT_NE(dae.getDatabase(), nullptr);

    FTPixmapFont font("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
    EXPECT_FALSE(font.Error());

    EXPECT_NE(glewGetErrorString(GLEW_OK), nullptr);
    EXPECT_NE(gluErrorString(GLU_INVALID_ENUM), nullptr);
}
