// merivanth-tool inspect on mesh and model files, through the demo's own readers.
#include <gtest/gtest.h>

#include <cstdio>

#include "tool_process.h"

namespace {

// Checks the exit status and the one-line JSON report of inspect, for small geometry texts written
// on the spot and for two meshes from the build's content directory. The fixture writes a text
// into its scratch directory, runs the tool as a child process and hands back a ToolRun to
// compare. Several tests match whole reports or captions byte for byte, so a changed key order,
// spacing or wording fails here. The tetrahedron is the shared good mesh: one test measures it,
// another damages a copy.
const char* const tetrahedron =
    "NVERTEX  4 NFACE  4\nVertex  0 X  1 Y  1 Z 1\nVertex  1 X  1 Y  -1 Z -1\nVertex  2 X  -1 Y  1 Z -1\n"
    "Vertex  3 X  -1 Y  -1 Z 1\nTRIFACE  0 V1  0 V2  1 V3  2\nTRIFACE  1 V1  0 V2  1 V3  3\n"
    "TRIFACE  2 V1  0 V2  2 V3  3\nTRIFACE  3 V1  1 V2  3 V3  2\n";

class InspectTest : public ::testing::Test {
protected:
    // The extension in name matters: .fac texts are reported as vertices and links, .pfc texts as
    // meshes by group. Extra arguments follow the path.
    ToolRun inspect(const std::string& name, const std::string& text, const std::vector<std::string>& more = {}) {
        writeWholeFile(work.path + name, text);
        std::vector<std::string> args = {"inspect", work.path + name};
        args.insert(args.end(), more.begin(), more.end());
        return runTool(builtTool(), args);
    }
    ScratchDirectory work;
};

TEST_F(InspectTest, TetrahedronHasSixEdgeLinksAndFourCentreLinks) {
    // Scale 0.5 takes corners at 1 and -1 to 0.5 and -0.5. Four triangles have 12 sides, and two
    // faces share each edge, hence 6 edge links.
    ToolRun run = inspect("t.fac", tetrahedron, {"--scale", "0.5"});
    EXPECT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.output,
              "{\"vertices\": 4, \"faces\": 4, \"edge_links\": 6, \"centre_links\": 4, "
              "\"bbox\": [[-0.5, -0.5, -0.5], [0.5, 0.5, 0.5]], \"messages\": []}\n");
}

TEST_F(InspectTest, BrokenMeshIsRefusedWithTheLoadersMessage) {
    std::string broken = tetrahedron;
    // rfind hits the last face, whose third corner becomes 9 where only vertices 0 to 3 exist.
    broken.replace(broken.rfind("V3  2"), 5, "V3  9");
    for (const std::string& text : {broken, std::string("NVERTEX -4 NFACE 2"), std::string("garbage")}) {
        ToolRun run = inspect("b.fac", text);
        EXPECT_EQ(run.exitStatus, 1) << text;
        EXPECT_NE(run.output.find("\"vertices\": 0"), std::string::npos) << run.output;
        EXPECT_NE(run.output.find("{\"caption\": \"ESTO ES UNA MIERDA...\", \"text\": \"No he podido cargar el "
                                  "fichero que define el cuerpo elástico\"}"),
                  std::string::npos)
            << run.output;
    }
}

TEST_F(InspectTest, ModelFileMeshesInGroupOrderWithTheirMessages) {
    std::string text;
    // Group 5 comes first and returns after 2, so the report must keep the order of first
    // appearance (5, 2, 7), not sort, and must merge both faces of 5.
    for (int group : {5, 2, 5}) {
        text += "PLANAR_FACE BODY " + std::to_string(group) +
                " NVERTEX 3 VERTEX 0 0 0 0 VERTEX 1 3 0 0 VERTEX 2 0 3 0 COLOR 1 1 1 1 NORMAL 0 0 1\n";
    }
    // Without a NORMAL the face earns a message but still counts, and the status stays 0. Its
    // centre is the corner average: (0 + 3 + 0) / 3 = 1 in x and y, 6 in z.
    text += "PLANAR_FACE BODY 7 NVERTEX 3 VERTEX 0 0 0 6 VERTEX 1 3 0 6 VERTEX 2 0 3 6 COLOR 1 1 1 1\n";
    ToolRun run = inspect("m.pfc", text);
    EXPECT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_EQ(run.output,
              "{\"faces\": 4, \"meshes\": [{\"group\": 5, \"faces\": 2, \"centre\": [1, 1, 0]}, "
              "{\"group\": 2, \"faces\": 1, \"centre\": [1, 1, 0]}, {\"group\": 7, \"faces\": 1, \"centre\": [1, 1, 6]}], "
              "\"messages\": [{\"caption\": \"Error:\", \"text\": \"Error en la definición de la normal\"}]}\n");
    ToolRun empty = inspect("e.pfc", "nothing here");
    EXPECT_EQ(empty.exitStatus, 1);
    EXPECT_EQ(empty.output,
              "{\"faces\": 0, \"meshes\": [], \"messages\": [{\"caption\": \"Error\", \"text\": \"Imposible leer el "
              "fichero de geometría\"}]}\n");
}

TEST_F(InspectTest, ShippedMeshesAreClosedAndClean) {
    for (const char* name : {"elipsoide.fac", "piba.fac"}) {
        ToolRun run = runTool(builtTool(), {"inspect", std::string(MERIVANTH_BUILD_DIR) + "content/" + name});
        ASSERT_EQ(run.exitStatus, 0) << name << run.errorOutput;
        int vertices = 0, faces = 0, edges = 0, centres = 0;
        // sscanf returns how many numbers it converted; fewer than 4 ends the test before
        // half-filled counts are compared.
        ASSERT_EQ(std::sscanf(run.output.c_str(),
                              "{\"vertices\": %d, \"faces\": %d, \"edge_links\": %d, \"centre_links\": %d", &vertices,
                              &faces, &edges, &centres),
                  4)
            << run.output;
        // Each triangle has three sides and, with no open border, each edge belongs to two
        // triangles.
        EXPECT_EQ(2 * edges, 3 * faces) << name;
        EXPECT_EQ(centres, vertices) << name;
        EXPECT_EQ(vertices - edges + faces, 2) << name;  // a closed surface of genus 0
        EXPECT_NE(run.output.find("\"messages\": []"), std::string::npos) << run.output;
    }
}

TEST_F(InspectTest, CoordinatesThatOverflowAreNullNotInfinity) {
    std::string text;
    for (int i = 0; i < 2; i++) {
        // 1.7e308 still fits a double, whose limit is near 1.8e308, but the sum of two such values
        // does not. JSON has no infinity or NaN, so null must stand in.
        text += "PLANAR_FACE NVERTEX 3 VERTEX 0 1.7e308 0 0 VERTEX 1 1.7e308 1 0 VERTEX 2 1.7e308 0 1 "
                "COLOR 1 1 1 1 NORMAL 1 0 0\n";
    }
    ToolRun run = inspect("big.pfc", text);
    EXPECT_EQ(run.exitStatus, 0) << run.errorOutput;
    EXPECT_NE(run.output.find("\"centre\": [null, "), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("inf"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("nan"), std::string::npos) << run.output;
}

}  // namespace
