/*
 * Checks that the text draw operations falling on a card are laid out without faults. CardTexts
 * keeps the non-blank text operations whose cell starts inside the card's rectangle, and on its
 * page when one is set. CardTextFaults measures each of them with TextBox and tests that box
 * against the card, its own cell, the footer top and the smallest size. It then compares every
 * pair with Overlap, skipping lines of one paragraph and a name with its shadow, and reports each
 * fault as a line built by Describe.
 */
#include "card_geometry.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "cards/data_card.h"

namespace {

// Rounding of the recorded positions; far below anything a reader could see.
constexpr double TOLERANCE = 1e-6;

struct Box {
    double left, top, right, bottom;
};

Box TextBox(const PdfDrawOp& op)
{
    // Horizontally the box runs from the leftmost of text origin and ink to the rightmost of
    // advance end and ink, so glyphs that overhang their advance still count; vertically it is the
    // ink alone.
    return {std::min(op.textX, op.inkLeft), op.inkTop, std::max(op.textX + op.textWidth, op.inkRight),
            op.inkBottom};
}

bool Overlap(const Box& a, const Box& b)
{
    // Every comparison is strict after the tolerance, so boxes that only touch, one's right at 2.0
    // and the other's left at 2.0, are not overprinted.
    return a.left < b.right - TOLERANCE && b.left < a.right - TOLERANCE && a.top < b.bottom - TOLERANCE &&
           b.top < a.bottom - TOLERANCE;
}

bool ShadowPair(const PdfDrawOp& a, const PdfDrawOp& b)
{
    const auto offset = [](const PdfDrawOp& shadow, const PdfDrawOp& name) {
        return std::fabs(shadow.x - name.x - 0.01) < TOLERANCE && std::fabs(shadow.y - name.y - 0.01) < TOLERANCE;
    };
    // Either operation of the pair may come first in the list, so the 0.01 offset is tried in both
    // directions.
    return a.text == b.text && (offset(a, b) || offset(b, a));
}

std::string Describe(const PdfDrawOp& op)
{
    const Box box = TextBox(op);
    std::ostringstream out;
    out << '"' << op.text.utf8_str().data() << "\" (" << box.left << ", " << box.top << ")-(" << box.right << ", "
        << box.bottom << ") at " << op.size << " pt on page " << op.page;
    return out.str();
}

}  // namespace

std::vector<PdfDrawOp> CardTexts(const std::vector<PdfDrawOp>& ops, const CardArea& card)
{
    std::vector<PdfDrawOp> texts;
    for (const PdfDrawOp& op : ops) {
        // Texts that are empty or only whitespace draw nothing and are never checked.
        if (op.kind != PdfDrawOp::Kind::Text || op.text.Strip(wxString::both).empty())
            continue;
        // A card page of 0 accepts texts from any page.
        if (card.page != 0 && op.page != card.page)
            continue;
        // The near edges take the tolerance but the far edges are exclusive, so a cell starting
        // exactly at x + w belongs to whatever lies to the right.
        if (op.x >= card.x - TOLERANCE && op.x < card.x + card.w && op.y >= card.y - TOLERANCE &&
            op.y < card.y + card.h)
            texts.push_back(op);
    }
    return texts;
}

std::vector<std::string> CardTextFaults(const std::vector<PdfDrawOp>& ops, const CardArea& card)
{
    std::vector<std::string> faults;
    const std::vector<PdfDrawOp> texts = CardTexts(ops, card);
    for (const PdfDrawOp& op : texts) {
        const Box box = TextBox(op);
        if (box.left < card.x - TOLERANCE || box.right > card.x + card.w + TOLERANCE ||
            box.top < card.y - TOLERANCE || box.bottom > card.y + card.h + TOLERANCE)
            faults.push_back("off the card: " + Describe(op));
        // op.x and op.w are the cell's left and width, so ink spilling past either side of the
        // cell is a fault even when it stays on the card.
        if (box.left < op.x - TOLERANCE || box.right > op.x + op.w + TOLERANCE)
            faults.push_back("out of its cell: " + Describe(op));
        // Only texts whose cell starts above the footer top are held to it; texts set inside the
        // footer are exempt.
        if (op.y < card.footerTop && box.bottom > card.footerTop + TOLERANCE)
            faults.push_back("across the footer's top: " + Describe(op));
        if (op.size < SMALLEST_TEXT_POINTS - TOLERANCE)
            faults.push_back("below the smallest size: " + Describe(op));
    }
    // Each unordered pair is compared once (j > i), so 4 texts give 6 comparisons.
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            const PdfDrawOp& a = texts[i];
            const PdfDrawOp& b = texts[j];
            // Paragraph 0 marks a text outside any paragraph, so two such texts are still
            // compared.
            if ((a.paragraph > 0 && a.paragraph == b.paragraph) || ShadowPair(a, b))
                continue;
            if (Overlap(TextBox(a), TextBox(b)))
                faults.push_back("overprinted: " + Describe(a) + " and " + Describe(b));
        }
    }
    return faults;
}
