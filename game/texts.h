// The texts the main window's message label shows. Each one is also the marker of its task: the
// handlers compare the label with these constants whole, blanks and spelling included, so a text
// must never be retyped elsewhere.
#pragma once

#include <QString>

namespace game::text {

// Written by Play, one per stage.
inline const QString kEnzymeTask = QStringLiteral(
    "Your cell needs more enzymes.  Take the needed materials for enzymes into the cell using the appropriate method of tranport.");
// Each constant is an inline variable, so every file that includes this header shares one object.
// QString equality compares characters, though, so only the exact text decides a match.
inline const QString kAtpTask = QStringLiteral(
    "Your cell is low on ATP. Take the needed materials into the cell using the correct type of transport.");
inline const QString kGlucoseTask = QStringLiteral(
    "Your cell needs glucose. Take this molecule into the cell using the correct types of transport.");
// Unlike the drag tasks around it, this one and kProteinExportTask ask for a click on an
// organelle.
inline const QString kCarbonDioxideTask = QStringLiteral(
    "Your cell needs to get rid of carbon dioxide.  Click on the correct organelle that is responsible for eliminating carbon dioxide.");
inline const QString kWaterTask = QStringLiteral(
    "Your cell needs water to survive.  Take water into your cell by dragging the water molecule to the correct type of transport.");
inline const QString kProteinExportTask = QStringLiteral(
    "Other cells need a protein exported from the cell.  Click on the correct organelle that begins the manufacturing of proteins.");
// kMoleculeQuestion, kOxygenQuestion and kGraphQuestion ask the player a question instead of
// setting a transport or click task, yet each serves as a marker in the same way.
inline const QString kMoleculeQuestion = QStringLiteral(
    "Other than glucose, what other molecule is needed directly  to make ATP?");
inline const QString kOxygenQuestion = QStringLiteral(
    "What would happen to the amount of ATP produced if oxygen could not diffuse into the cell?");
inline const QString kNewProteinTask = QStringLiteral(
    "Your cell needs a new protein.  However, there are no molecules of this protein around the cell.  Therefore, the cell need to import the material needed to make the protein.  Drag the needed material to the correct type of transport to import it.");
inline const QString kMembraneChannelTask = QStringLiteral(
    "Your cell needs to import more protein channels for the membrane.   Take the protein into the cell using the appropriate method of transport.");
inline const QString kGraphQuestion = QStringLiteral(
    "Look at the graph on the lower right of the screen.  It is showing the change in oxygen and carbon dioxide levels in a jar with an organism.  What cellular process is the first section representing?");

// The Total Score of 40 named here is the figure MitosisScreen::Command1_Click tests the Total
// Game Score against.
inline const QString kInstructions = QStringLiteral(
    "The object of the game is to keep your cell alive by getting it the resources it needs and getting rid of waste.  Click play to learn what the cell needs.  Then drag the correct resource to the correct type of transport.  Then you must drag the resource that appears in the cell to the correct organelle. You will then have to hit play again to continue.  To win the game, you must obtain a score of Total Score of 40.");

// The next step of a task, written by the step before it.
inline const QString kLysosomeStep = QStringLiteral(
    "This enzyme is needed to break down waste that enters the cell.  Drag the enzyme to the correct organelle where it will be used.");
inline const QString kOxygenStep = QStringLiteral(
    "Now drag the oxygen to the correct organelle where ATP can be produced.");
inline const QString kGlucoseStep = QStringLiteral(
    "Now you need to take the glucose into the correct organelle where it can be used for energy by dragging it there.");
inline const QString kAminoAcidStep = QStringLiteral(
    "Now drag the amino acid to the correct organelle where the cell begins its manufacture of protein.");
inline const QString kCarbonDioxideStep = QStringLiteral(
    "Now drag the carbon dioxide to the correct method of transport to eliminate it from the cell.");
inline const QString kVacuoleStep = QStringLiteral(
    "Now drag the water to the correct organelle where it can be stored for use.");
// Like kPackagingStep and kCarbonDioxideTask, this step asks for a click on an organelle rather
// than a drag.
inline const QString kFoldingStep = QStringLiteral(
    "Good, now you have a chain of amino acids.  Now click on the organelle that folds this chain into its correct shape.");
inline const QString kPackagingStep = QStringLiteral(
    "Now that your protein is made, click on the organelle that is used to package it for transport.");
inline const QString kExportStep = QStringLiteral(
    "Now drag the protein to the correct method of transport to export it from the cell.");

// The play prompts: a finished stage hands back to Play with one of these.
inline const QString kPlayPrompt = QStringLiteral("Click play to continue.");
// kPlayPrompt and this prompt are distinct markers. Besides the leading "Correct.", the capital C
// of "Click" against the lower-case "click" means a test for one never matches the other.
inline const QString kCorrectPlayPrompt = QStringLiteral("Correct.  Now click play to continue.");

// The final messages of the game.
inline const QString kMissedSome = QStringLiteral(
    "You missed some questions.  Record your scores on your sheet.  This will be used to determine where you need work.");
// MitosisScreen::Command1_Click writes this only when the total is exactly 40. Below 40 it writes
// kMissedSome instead, and above 40 it writes neither, so the message keeps its previous text.
inline const QString kGreatJob = QStringLiteral("Great job.  You have successfully kept your cell alive.");

} // namespace game::text
