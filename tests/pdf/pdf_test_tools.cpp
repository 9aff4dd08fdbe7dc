/*
 * Runs the poppler and qpdf command-line tools through the shell and turns what they print into
 * small structs that the tests check. ToolOn builds a command with the file path quoted for the
 * shell, and RunTool runs it and captures its output and exit status. ExtractWords and ListFonts
 * both go through that pair, then parse the text line by line. Each of them also records a test
 * failure when the tool exits non-zero, but still returns whatever rows it parsed.
 * RegisterCardFonts and TextOps work on a PdfDocument directly and run no tool.
 */
#include "pdf_test_tools.h"

#include <cstdio>
#include <regex>
#include <sstream>

#include <sys/wait.h>

#include <gtest/gtest.h>

ToolResult RunTool(const std::string& command)
{
    ToolResult result;
    // Stderr is joined to stdout so that a tool's error message ends up in the output the tests
    // print on failure.
    FILE* pipe = popen((command + " 2>&1").c_str(), "r");
    // If popen fails, status stays -1 and output stays empty.
    if (!pipe)
        return result;
    char buffer[4096];
    std::size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0)
        result.output.append(buffer, n);
    const int status = pclose(pipe);
    // A tool stopped by a signal also reports -1, so a status of 0 always means a normal,
    // successful exit.
    result.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

std::string ToolOn(const std::string& tool, const wxString& path)
{
    // The path is wrapped in single quotes, and each embedded quote becomes '\'' (close the quote,
    // add an escaped quote, reopen). For example, a'b.pdf becomes 'a'\''b.pdf'.
    std::string quoted = "'";
    for (char c : std::string(path.utf8_str()))
        quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return tool + " " + quoted + "'";
}

namespace {

// Undoes the XML entities in pdftotext -bbox word text. &amp; is replaced last, so "&amp;lt;"
// gives the literal "&lt;" rather than "<".
wxString Unescape(const std::string& text)
{
    wxString s = wxString::FromUTF8(text);
    s.Replace("&lt;", "<");
    s.Replace("&gt;", ">");
    s.Replace("&quot;", "\"");
    s.Replace("&apos;", "'");
    s.Replace("&amp;", "&");
    return s;
}

}  // namespace

std::vector<WordBox> ExtractWords(const wxString& pdfPath)
{
    // The trailing "-" sends the XHTML to stdout instead of to a file.
    const ToolResult run = RunTool(ToolOn("pdftotext -bbox", pdfPath) + " -");
    EXPECT_EQ(run.status, 0) << run.output;
    // The regex is static, so it is compiled once and shared by every call.
    static const std::regex word(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">(.*)</word>");
    std::vector<WordBox> words;
    std::istringstream lines(run.output);
    std::string line;
    std::smatch m;
    // Each word element sits on its own line, and lines without one (page and header markup) are
    // skipped. Groups 1 to 4 hold the coordinates and group 5 holds the text.
    while (std::getline(lines, line))
        if (std::regex_search(line, m, word))
            words.push_back({Unescape(m[5]), std::stod(m[1]), std::stod(m[2]), std::stod(m[3]), std::stod(m[4])});
    return words;
}

WordBox FindWord(const std::vector<WordBox>& words, const wxString& text)
{
    for (const WordBox& w : words)
        if (w.text == text)
            return w;
    // After recording the failure, a zero box is returned so the caller's own checks keep running
    // instead of crashing.
    ADD_FAILURE() << "word not in the PDF: " << text;
    return {};
}

std::vector<FontRow> ListFonts(const wxString& pdfPath)
{
    const ToolResult run = RunTool(ToolOn("pdffonts", pdfPath));
    EXPECT_EQ(run.status, 0) << run.output;
    std::vector<FontRow> fonts;
    std::istringstream lines(run.output);
    std::string line;
    bool table = false;
    while (std::getline(lines, line)) {
        // Everything up to the dashed rule under the column headings is header text, so rows are
        // read only after it.
        if (line.rfind("----", 0) == 0) {
            table = true;
            continue;
        }
        if (!table)
            continue;
        std::istringstream fields(line);
        std::vector<std::string> tokens;
        for (std::string t; fields >> t;)
            tokens.push_back(t);
        // name type... encoding emb sub uni object generation
        if (tokens.size() >= 6)
            fonts.push_back({tokens[0], tokens[tokens.size() - 5] == "yes"});
    }
    return fonts;
}

// The return values are ignored: when a file is absent, AddFont still registers the family with a
// fallback font.
void RegisterCardFonts(PdfDocument& pdf)
{
    pdf.AddFont("Square 721 BT", "", "data/fonts/TT0246M.TTF");
    pdf.AddFont("Square 721 Bold BT", "", "data/fonts/TT0247M.TTF");
    pdf.AddFont("Square 721 Bold Extended BT", "", "data/fonts/TT0251M.TTF");
}

// The text operations keep the order in which they were recorded.
std::vector<PdfDrawOp> TextOps(const PdfDocument& pdf)
{
    std::vector<PdfDrawOp> ops;
    for (const PdfDrawOp& op : pdf.Recorded())
        if (op.kind == PdfDrawOp::Kind::Text)
            ops.push_back(op);
    return ops;
}
