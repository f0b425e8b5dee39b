/*
 * Checks how the root element of an SVG text is read: which documents are accepted, what reason
 * comes with a refusal, and when the viewBox is taken. One table of documents drives both the
 * acceptance test and the thread test, so both expect the same outcome for a row. A refusal is a
 * std::runtime_error, and its reason is looked for as a fragment of the message.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "render/SvgRoot.h"

namespace fw::render {
namespace {

struct Document {
    const char* name;
    std::string text;
    // Only a piece of the message, so the wording around it may change without breaking the row.
    const char* refusal;  // null: accepted
};

// What librsvg loads and what it refuses; accepted and refused rows alternate, so each refusal is
// followed by a document read on the same thread's parser.
const std::vector<Document>& documents() {
    // A local static is initialised once even if several threads arrive together. It is const
    // afterwards, so the threads can read it without a lock.
    static const std::vector<Document> rows = {
        {"Plain", R"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 4 4"><rect width="1" height="1"/></svg>)",
         nullptr},
        {"Unclosed", R"(<svg xmlns="http://www.w3.org/2000/svg"><rect)", "(line 1)"},
        {"NoNamespace", "<svg><rect width='1' height='1'/></svg>", nullptr},
        {"RootNotSvg", R"(<html xmlns="http://www.w3.org/2000/svg"/>)", "the root element is not <svg>"},
        {"Prefixed", R"(<s:svg xmlns:s="http://www.w3.org/2000/svg"><s:rect width="1" height="1"/></s:svg>)",
         nullptr},
        {"OtherNamespace", R"(<svg xmlns="http://example.com/"/>)", "the root element is not <svg>"},
        {"DeclaredEntity",
         "<!DOCTYPE svg [<!ENTITY r \"<rect width='1' height='1'/>\">]>"
         "<svg xmlns=\"http://www.w3.org/2000/svg\">&r;</svg>",
         nullptr},
        {"UndeclaredEntity", R"(<svg xmlns="http://www.w3.org/2000/svg">&r;</svg>)", "Entity 'r' not defined"},
        {"CommentsAndText", "<?xml version='1.0'?><!-- a --><svg><text>a &amp; b</text><![CDATA[x]]></svg>",
         nullptr},
        {"ContentAfterTheRoot", "<svg/><svg/>", "Extra content"},
        {"Empty", "", "the document is empty"},
        {"Blank", " \n", "the document is empty"},
        {"NotXml", "hello", "(line 1)"},
        {"MismatchedTag", "<svg>\n<g></svg>", "(line 2)"},
    };
    return rows;
}

TEST(render_SvgRoot, AcceptsWhatLibrsvgLoadsAndRefusesTheRestWithTheReason) {
    for (const Document& d : documents()) {
        SCOPED_TRACE(d.name);
        if (d.refusal == nullptr) {
            EXPECT_NO_THROW(readSvgRoot(d.text));
            // Accepted rows must stop here: the block below counts a normal return as a failure
            // and searches for a refusal that is null.
            continue;
        }
        try {
            readSvgRoot(d.text);
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(d.refusal), std::string::npos) << e.what();
        }
    }
}

TEST(render_SvgRoot, ManyThreadsReadTheSameAsOne) {
    // Filled before the threads start and only read by them. A vector<bool> packs its elements
    // into shared bytes, so writing to it from several threads would be a data race.
    std::vector<bool> expected;
    for (const Document& d : documents())
        expected.push_back(d.refusal == nullptr);
    // Each thread adds to its own counter, and the vector keeps its size while the threads hold
    // references into it.
    std::vector<int> mismatches(8, 0);
    {
        // The jthreads join when this vector leaves the inner block, so the counters are final
        // before they are checked.
        std::vector<std::jthread> threads;
        for (int& count : mismatches) {
            // Capturing count by reference binds to the vector's element and not to the loop
            // variable, so it stays valid once the loop has moved on.
            threads.emplace_back([&count, &expected] {
                for (int round = 0; round < 50; ++round) {
                    for (std::size_t i = 0; i < documents().size(); ++i) {
                        bool accepted = true;
                        try {
                            readSvgRoot(documents()[i].text);
                        } catch (const std::runtime_error&) {
                            accepted = false;
                        }
                        count += accepted != expected[i];
                    }
                }
            });
        }
    }
    for (int count : mismatches)
        EXPECT_EQ(count, 0);
}

TEST(render_SvgRoot, APlainViewBoxIsReadAndAnythingElseIsLeftToLibrsvg) {
    struct Case {
        const char* attribute;
        std::optional<stage::Rect> box;
    };
    // Spaces, commas and tabs may be mixed as separators, and 2e1 reads as 20. A width that is
    // zero or negative, three or five numbers, inf, or a leading plus gives no box. That is not an
    // error: readSvgRoot still returns.
    const Case cases[] = {
        {R"(viewBox="0 0 10 20")", stage::Rect{0, 0, 10, 20}},
        {R"(viewBox=" -1.5,2e1 , 3.25	4 ")", stage::Rect{-1.5, 20, 3.25, 4}},
        {R"(viewBox="0 0 0 4")", std::nullopt},
        {R"(viewBox="0 0 -4 4")", std::nullopt},
        {R"(viewBox="0 0 4")", std::nullopt},
        {R"(viewBox="0 0 4 4 4")", std::nullopt},
        {R"(viewBox="0 0 4 inf")", std::nullopt},
        {R"(viewBox="+1 0 4 4")", std::nullopt},
        {R"(width="4" height="4")", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.attribute);
        // The inner viewBox is a decoy. Taking it from a child element would give a box to the
        // rows that expect none.
        SvgRoot root = readSvgRoot(std::string("<svg xmlns=\"http://www.w3.org/2000/svg\" ") + c.attribute +
                                   "><g viewBox=\"9 9 9 9\"/></svg>");
        // ASSERT ends the test on a mismatch, so the lines below never dereference an empty
        // optional.
        ASSERT_EQ(root.viewBox.has_value(), c.box.has_value());
        if (c.box) {
            EXPECT_DOUBLE_EQ(root.viewBox->x, c.box->x);
            EXPECT_DOUBLE_EQ(root.viewBox->y, c.box->y);
            EXPECT_DOUBLE_EQ(root.viewBox->width, c.box->width);
            EXPECT_DOUBLE_EQ(root.viewBox->height, c.box->height);
        }
    }
}

}  // namespace
}  // namespace fw::render
