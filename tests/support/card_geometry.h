#pragma once
// A check of how a data card's texts sit, or those of a whole page of the force
// document, over the draw operations a document recorded: texts are boxes of
// the glyphs as drawn (from where the text starts to where it ends, from its
// highest to its lowest point), and no box may reach into another, out of its
// cell's width, off the card (or page) or across the top of the footer bar, nor
// be set smaller than the smallest size the fitting of cell texts allows.

#include <string>
#include <vector>

#include "pdf/pdf_document.h"

// Where a card lies on its page, inches from the top left corner.
struct CardArea {
    double x = 0, y = 0, w = 0, h = 0;
    // The top of the footer bar, where texts above it must end; none below the card.
    double footerTop = 1e9;
    // The page the card is on; 0: whatever page.
    int page = 0;
};

// The text operations whose cell starts inside the card, with text to show.
std::vector<PdfDrawOp> CardTexts(const std::vector<PdfDrawOp>& ops, const CardArea& card);

// One line per fault found, empty when the card is sound. Two texts may share
// space only when they are the lines of one paragraph (their line spacing is
// the card's own) or a name and its shadow (the same text 0.01 right and down).
std::vector<std::string> CardTextFaults(const std::vector<PdfDrawOp>& ops, const CardArea& card);
