// The mesh-file reader against the stream reader it replaced (kept in tests/support): the same
// verdict and the same vertices and corners, for the shipped meshes and for made-up texts with
// spoilt numbers, keywords and spacing.
#include <gtest/gtest.h>

#include <string>

#include "ebody/mesh_file.h"
#include "geometry/text_scanner.h"
#include "support/model_text_fuzz.h"
#include "support/scanf_model_readers.h"

namespace {

void expectSameMesh(const std::string& text) {
    SCOPED_TRACE("text \"" + text + "\"");
    MeshFile expected;
    MeshFile got;
    int expectedResult = scanfReadMesh(text.data(), text.size(), expected);
    ASSERT_EQ(readMeshText(text.data(), text.size(), got), expectedResult);
    if (expectedResult == 0) {
        EXPECT_EQ(meshDifference(got, expected), "");
    }
}

TEST(MeshTextReference, ShippedMeshesReadAlike) {
    for (const char* name : {"elipsoide.fac", "piba.fac"}) {
        SCOPED_TRACE(name);
        std::string text;
        ASSERT_TRUE(readTextFile((std::string(MERIVANTH_BUILD_DIR) + "content/" + name).c_str(), &text));
        expectSameMesh(text);
    }
}

TEST(MeshTextReference, MadeUpTextsReadAlike) {
    ModelTextMaker maker(7);
    for (int i = 0; i < 3000 && !::testing::Test::HasFailure(); i++) expectSameMesh(maker.meshText());
}

}  // namespace
