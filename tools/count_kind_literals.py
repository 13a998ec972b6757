#!/usr/bin/env python3
"""Counts the places in src/ that compare a graph family, a graph variant or a calculation method
with a bare number instead of naming the kind.

    tools/count_kind_literals.py [source folder] [--list] [--before REV]

What counts, outside the kinds' own tables (src/settings/kinds*):
  - a comparison of a family or method expression with a whole number (==, !=, <, <=, >, >=,
    either side), or an assignment of a number to one (a local copy's own assignments aside);
  - a number in the set of `isOneOf(expression, {...})` or `oneOf(expression, {...})`;
  - `case N:` in a `switch` over an expression that holds one (`s.GraphSubtype`, a cast of
    `f.GraphType`), not in a `switch` nested in it.
A family expression is a name ending in GraphType, PrevGraphType or graphType, or the `type`
of a graph code (`graph.type`, `code->type`); a method expression one ending in CalcMethod,
calcMethod, or `.method` of the caption's inputs; a local copy (`const int t = f.GraphType;`) or
a parameter named graphType / calcMethod counts as the expression it copies. Variants
(GraphSubtype, graphSubtype, the `subtype` of a graph code, a choice's `variant()`, their copies,
and integers named subtype or sub) are counted apart:
their numbers name a graph within its family.

Apart from the literals it counts the comparisons that name a kind, outside the same tables: a
method, graph or family compared (== or !=, either side) with an enumerator (`Method::Mie`,
`kinds::Graph::Cpdf`, `GraphFamily::Angle`), an enumerator in the set of `isOneOf` / `oneOf`,
`case` labels of enumerators, an order comparison with an enumerator's code
(`t >= codeOf(GraphFamily::LeeDiagram)`: the order of the codes standing for a set of kinds), and
an enumerator handed to a function that only compares its kind parameter (`is(c,
GraphFamily::Radius)` where `bool is(const Choices& c, GraphFamily f) { return c.family() == f; }`,
or a member `s.is(GraphFamily::Angle)`): such helpers are found by their definitions anywhere in
src/. Each such place is a trait the descriptor rows could carry; the figures say how many
remain, methods apart from graphs and families.

A comparison that names a kind for a reason that is no trait of the rows (a method's own check of
its own boxes, a routine's own dispatch table) stands in EXCEPTIONS below, by file and the function
it is in, with the reason; those are counted apart ("excepted"), and an exception that names no
place any more is reported as stale.

--list prints every place found (an excepted one with its reason); --before REV prints the figures of src/ at the git revision REV
(main, say) first, then those of the working tree. The figures are: family and method literals, variant
literals, and the files they are in.
"""

import os
import re
import subprocess
import sys
import tarfile
import tempfile

FAMILY = r'(?:\b\w*(?:GraphType|graphType)\b|\b(?:graph|code)(?:\.|->)type\b)'
METHOD = r'(?:\b\w*(?:CalcMethod|calcMethod)\b|\bin\.method\b)'
VARIANT = r'(?:\b\w*(?:GraphSubtype|graphSubtype)\b|\.subtype\b|\bvariant\(\))'
OPS = r'(?:==|!=|<=|>=|<|>)'
NUMBER = r'(?<![\w.])\d+(?![\w.])'


def strip_comments(text):
    text = re.sub(r'/\*.*?\*/', lambda m: re.sub(r'[^\n]', ' ', m.group(0)), text, flags=re.S)
    text = re.sub(r'//[^\n]*', '', text)
    return re.sub(r'"(?:\\.|[^"\\\n])*"', '""', text)


def aliases(text, kind_expr):
    """Local names that copy a kind expression, and parameters named after one."""
    names = set()
    for m in re.finditer(r'\b(?:const\s+)?(?:int|auto|std::int16_t|short)\s+(\w+)\s*=\s*[^;,]*?' + kind_expr +
                         r'\s*[;,]', text):
        names.add(m.group(1))
    return names


def expression(names, base):
    if not names:
        return base
    return r'(?:' + base + r'|\b(?:' + '|'.join(sorted(names)) + r')\b)'


def balanced(text, i, open_, close):
    """The index just past the bracket that closes the one opened before I."""
    depth = 1
    while i < len(text) and depth:
        if text[i] == open_:
            depth += 1
        elif text[i] == close:
            depth -= 1
        i += 1
    return i


def switch_cases(text, expr):
    """`case N:` of a switch whose expression holds a kind expression anywhere: a member
    (`s.GraphSubtype`, `f->CalcMethod`), a cast (`static_cast<int>(f.GraphType)`) or a call on it.
    Only the switch's own cases count, not those of a switch nested in it."""
    found = []
    for m in re.finditer(r'\bswitch\s*\(', text):
        end = balanced(text, m.end(), '(', ')')
        if not re.search(expr, text[m.end():end - 1]):
            continue
        brace = re.match(r'\s*\{', text[end:])
        if not brace:
            continue
        start = end + brace.end()
        depth, i = 1, start
        while i < len(text) and depth:
            if text[i] == '{':
                depth += 1
            elif text[i] == '}':
                depth -= 1
            elif depth == 1 and text.startswith('switch', i) and re.match(r'switch\b', text[i:]):
                # A nested switch's cases are its own: skip its body.
                inner = re.match(r'switch\s*\(', text[i:])
                if inner:
                    close = balanced(text, i + inner.end(), '(', ')')
                    body = re.match(r'\s*\{', text[close:])
                    if body:
                        i = balanced(text, close + body.end(), '{', '}')
                        continue
            if depth == 1 and re.match(r'case\s+\d+\s*:', text[i:]) and not re.match(r'\w', text[i - 1]):
                found.append(i)
            i += 1
    return found


def literal_places(text, expr, base):
    places = []
    for m in re.finditer(expr + r'\s*' + OPS + r'\s*' + NUMBER, text):
        places.append(m.start())
    for m in re.finditer(base + r'\s*=(?!=)\s*' + NUMBER, text):
        places.append(m.start())
    # The number first: the kind may be a member (`3 != f.CalcMethod`, `2 < s->GraphType`).
    for m in re.finditer(NUMBER + r'\s*(?:==|!=|<=|>=|<|>)\s*(?:\w+\s*(?:\.|->)\s*)*' + expr, text):
        places.append(m.start())
    for m in re.finditer(r'\b(?:isOneOf|oneOf)\(\s*' + expr + r'\s*,\s*\{([\d,\s]+)\}', text):
        places.extend([m.start()] * len(re.findall(r'\d+', m.group(1))))
    places.extend(switch_cases(text, expr))
    return places


KIND_NAME = {
    'method': r'(?<![\w:])(?:kinds::)?Method::[A-Z]\w*',
    'graph': r'(?<![\w:])(?:kinds::)?(?:Graph|GraphFamily)::[A-Z]\w*',
}


KIND_TYPE = {'method': r'Method', 'graph': r'(?:Graph|GraphFamily)'}

# The functions of src/ that only compare a kind parameter, by kind; count() fills them before it
# counts, so that a helper defined in a header counts where it is called.
HELPERS = {'method': set(), 'graph': set()}


def comparison_helpers(text, kind):
    """The names of the functions defined in TEXT whose body only returns a comparison of one of
    their parameters of the kind (`bool is(GraphFamily g) const { return now.family() == g; }`)."""
    found = set()
    for m in re.finditer(r'\bbool\s+(\w+)\s*\(([^()]*)\)\s*(?:const\s*)?(?:noexcept\s*)?\{\s*return\s+([^;{}]*);\s*\}',
                         text):
        for p in m.group(2).split(','):
            param = re.search(r'(?:\bconst\s+)?(?:kinds::)?\b' + KIND_TYPE[kind] + r'\s*&?\s+(\w+)\s*$', p.strip())
            # The whole body is one comparison of the parameter with an expression, not a kind.
            sides = re.fullmatch(r'([^=!<>|&?]+?)\s*(?:==|!=)\s*([^=!<>|&?]+?)', m.group(3).strip())
            if param and sides and param.group(1) in sides.groups() and not re.search(KIND_NAME[kind], m.group(3)):
                found.add(m.group(1))
    return found - {'isOneOf', 'oneOf'}


def helper_calls(text, kind, helpers):
    """Each enumerator of the kind handed to one of HELPERS (its call's own arguments)."""
    if not helpers:
        return []
    name = KIND_NAME[kind]
    places = []
    for m in re.finditer(r'(?<!\w)(?:' + '|'.join(sorted(helpers)) + r')\s*\(', text):
        end = balanced(text, m.end(), '(', ')')
        places += [m.end() + n.start() for n in re.finditer(name, text[m.end():end - 1])]
    return places


def named_places(text, kind):
    """The places that compare a method (kind 'method') or a graph or family (kind 'graph') with an
    enumerator: `==`/`!=` either side, each enumerator of an `isOneOf`/`oneOf` set, `case` labels,
    an enumerator handed to a comparison helper (HELPERS, and those the text defines itself)."""
    name = KIND_NAME[kind]
    places = [m.start() for m in re.finditer(r'(?:==|!=)\s*' + name, text)]
    places += [m.start() for m in re.finditer(name + r'\s*(?:==|!=)', text)]
    places += [m.start() for m in re.finditer(r'\bcase\s+' + name + r'\s*:', text)]
    # The order of the codes stands for a set of kinds (`code >= codeOf(GraphFamily::LeeDiagram)`).
    code = r'(?:kinds::)?codeOf\(\s*' + name.replace('(?<![\w:])', '') + r'\s*\)'
    places += [m.start() for m in re.finditer(r'(?<![<>\-])(?:<=|>=|<|>)\s*' + code, text)]
    places += [m.start() for m in re.finditer(code + r'\s*(?:<=|>=|<(?!<)|>(?!>))', text)]
    for m in re.finditer(r'\b(?:isOneOf|oneOf)\s*\(', text):
        end = balanced(text, m.end(), '(', ')')
        brace = text.find('{', m.end(), end)
        if brace < 0:
            continue
        close = balanced(text, brace + 1, '{', '}')
        places += [brace + 1 + n.start() for n in re.finditer(name, text[brace + 1:close - 1])]
    places += helper_calls(text, kind, HELPERS[kind] | comparison_helpers(text, kind))
    return sorted(set(places))


# (file under src/, the function the comparisons are in (a regular expression matched whole), why
# naming the kind there is no trait of the rows).
EXCEPTIONS = [
    # A method's own routine, check, caption, cost or progress: the code is that method's and
    # names it once, where a row would hold a routine of one method only.
    ('control/method_dispatch.cpp', 'runScatteringRoutine|rayRoutineOnEngine',
     "the table of each method's own routine, and of each ray method's around the engine's run"),
    ('engine/engine.cpp', 'covers|angleRoadGraph|run|runRoad|gaussianBeamSeries', "the engine's table of the roads it has, by graph and method, and its dispatch to them"),
    ('engine/white_light_road.cpp', 'whiteLightCovers|raysUnderWhiteLight|ownRunAtEachWavelength',
     "white light's road of its own, by graph and method"),
    ('engine/white_light_road.cpp', 'stageOf', "each series' own stage of progress"),
    ('engine/lee_road.cpp', 'leeCovers', "the Lee diagrams' road of its own, by method"),
    ('engine/engine.cpp', 'describe', "the Debye series' own options, printed for it alone"),
    ('engine/engine.cpp', 'describeSpecial', "the Heiligenschein's model and the Debye analysis' range, printed for them alone"),
    ('engine/engine.cpp', 'readsRadius', "the Debye analysis, which reads its size parameter instead of a radius"),
    ('engine/request_heiligenschein.cpp', 'heiligenscheinOf', "the Heiligenschein's own dialog, read for it alone"),
    ('engine/request_beam.cpp', 'debyeCentralBeamOf', "the Debye series' central beam, whose rays its request rows carry for it alone"),
    ('engine/request_debye_analysis.cpp', 'debyeAnalysisOf', "the Debye analysis' own dialog, read for it alone"),
    ('control/debye_analysis.cpp', 'entriesOnEngine', "the Debye analysis' own road, taken where the run chose it"),
    ('engine/angle_road.cpp', 'angleRoad', "each series' own amplitudes on the angle road"),
    ('engine/request_of.cpp', 'requestOf', "the Debye series' own ray orders and partial waves"),
    ('engine/request_of.cpp', 'rayOptionsOf', "the glory's and the surface waves' own boxes"),
    ('engine/ray_road.cpp', 'rayAmplitudes|raySums', "each ray method's own kernel on the angle road"),
    ('mainwindow/input_rules.cpp',
     'debyeSeries|airyOrders|diffraction|surfaceWaves|gloryCoefficients|heiligenschein|rayleighWarning|apertureAngles',
     "a method's own check of its boxes and dialog"),
    ('mainwindow/input_rules.cpp', 'unknownMethod', 'no method at all: the codes name none'),
    ('settings/method_routine_choice.cpp', 'methodUnavailableText', "the Burgeroid's own message"),
    ('settings/layout_choices.cpp', 'methodControls', "the surface wave's and van de Hulst's own boxes and menu"),
    ('scattering/beams/ui/illumination.cpp', 'mnuGaussian_Click|mnuTopHat_Click',
     "the modified Young sums' own beam dialog (a beam along one axis)"),
    ('settings/distribution_choice.cpp', 'distributionMatrixRefusal',
     "the scattering matrix, one drop's elements, which no loop over drops averages"),
    ('settings/beam_choice.cpp', 'gaussianChosen',
     "the modified Young sums' own beam dialog (a beam along one axis), which a batch's keyword takes too"),
    ('settings/beam_choice.cpp', 'topHatRefusal',
     "the top-hat beam is the modified Young sums' own, as the menu's message says"),
    ('settings/beam_choice.cpp', 'gaussianBeamMethodRefusal',
     'the Gaussian beam refusal names the methods its message lists'),
    ('control/calculation_caption.cpp', 'methodTitle|composeCaption', "the words of a method's own caption"),
    ('engine/graph_title.cpp', 'captionInputsOf|graphTitleOf', "the words of a method's own title, as its caption has them"),
    ('control/duration_estimate.cpp', 'termSeconds|seriesTerms|threadsFor|angleGraphEstimate|estimateDuration',
     "the series' own measured costs"),
    ('control/progress_kernel.cpp', 'progressStep', "how a method's own routine counts its progress"),
    ('files/export/method_listings.cpp', 'methodListings', "a method's own listing in the text export"),
    ('files/export/series_listings.cpp', 'seriesListings', "the Debye series' own listing in the text export"),
    ('files/result_file_reader.cpp', 'readMethodBlocks', "a method's own block of our result files"),
    ('files/result_file_writer.cpp', 'writeResultFile', "a method's own block of our result files"),
    ('settings/settings_file.cpp', 'writeSettingsBlocks', "a method's own block of our result files"),
    # What our files carry for each graph, byte for byte: the blocks and columns are the format's.
    ('files/batch_record.cpp', 'sizeAndIndexBlock|batchColumnNames|batchRowsCarryIndex',
     "the columns of each graph's batch record, as our files carry them"),
    ('files/export/scan_tables.cpp', 'rowLayout|angleLine|scanRows|scanTables',
     "the columns of each graph's text table, as our files carry them"),
    ('files/export/parameter_maps.cpp', 'parameterMapHeader|parameterMapTables',
     "each particle map's header and tables, as our files carry them"),
    ('files/export/angle_maps.cpp', 'headerLines|parameterName|angleMapTables',
     "each angle map's header and tables, as our files carry them"),
    ('files/export/header.cpp', 'writeHeader|graphTypeLines', "the export header's lines for each graph type"),
    ('files/volume_file.cpp', 'writeVolumeFile', "each scattering-volume graph's own file lines"),
    ('files/result_file_reader.cpp', 'xScanRows', "the rows of each graph, as our result files carry them"),
    ('files/export/amplitude_listing.cpp', 'amplitudeListing', "the graphs whose amplitudes the text export lists"),
    ('files/export/angle_tables.cpp', 'singleWavelengthTable', "the columns of each angle graph's text table"),
    # A graph's own check, dialog or routine.
    ('mainwindow/input_rules.cpp',
     'innerSteps|angleMapParameter|powerLogSteps|powerAngleWindow|secondParameterSteps|sizeGraphs|wavelengthGraphs|'
     'indexTables|angleGraphVariants|fixedAngleRange|variableGraphs',
     "a graph's own check of its boxes"),
    ('scattering/models/ui/scattering_volume_window.cpp', 'volumeRefusal|Volume1',
     "each scattering-volume graph's own routine"),
    # The dispatch to each family's own routine.
    ('settings/layout_graphs.cpp', 'variableGraphs', "the dispatch to each family's own layout"),
    ('control/xscan_points.cpp', 'setUpPoint', "the dispatch to each family's own point of a scan"),
    # The main window, our files and the settings (mainwindow/, files/, settings/).
    ('mainwindow/graph_defaults.cpp', 'otherFamilies|variableGraphs|efficiencyGraphs',
     "the dispatch to each family's own defaults"),
    ('mainwindow/graph_values.cpp', 'familyDefaults', "the dispatch to each family's own defaults"),
    ('mainwindow/graph_values.cpp', 'againstWavelength', "the Debye analysis's own dialog among its family's defaults"),
    ('mainwindow/graph_values.cpp', 'entryValues', "the entries of the graph list that tick options of their own"),
    ('batch/script_state.cpp', 'otherFamilies', "the families whose defaults a batch without a window writes"),
    ('settings/order_boxes.cpp', 'orderBoxesChosen', "the boxes the surface waves and van de Hulst's glory share, which choosing either writes"),
    # The Debye analysis in a batch: its own dialog, record and road.
    ('batch/script_analysis.cpp', 'analysisRefusal', "the Debye analysis' own dialog, judged for it alone"),
    ('batch/script_state.cpp', 'act', "the Debye analysis' size box, which holds x"),
    ('batch/record_of.cpp', 'recordOf', "the Debye analysis' own entries in its record"),
    ('batch/run_batch.cpp', 'reasonOfRuns', "the Debye analysis, whose record only the batch without a window writes"),
    ('files/batch_record.cpp', 'writeBatchRecord', "the Debye analysis' own table of entries, as our files carry it"),
    ('files/ui/batch_run.cpp', 'analysisLine', "the Debye analysis, whose record the window's batch does not write"),
    ('engine/beam_road.cpp', 'debyeOrdersInTheBeam', "the Debye series' own ray orders in a beam, beside the Mie series"),
    ('engine/engine.cpp', 'beamRaySums', "Young mod's own ray sums under a beam's profile"),
    ('mainwindow/graph_values.cpp', 'impulseResponse', "the aperture's own number of points in the angle box"),
    ('settings/layout_graphs.cpp', 'efficiencyGraphs', "the dispatch to each family's own layout"),
    ('settings/layout_graphs.cpp', 'againstWavelengthLayout', "the Debye analysis's own frame"),
    ('settings/layout_images.cpp', 'powerAndImpulseGraphs', "the dispatch to each family's own layout"),
    ('mainwindow/check_input.cpp', 'debyeSeries|airyTheory|raysOrStrips|heiligenschein',
     "a method's own check of its boxes and dialog"),
    ('mainwindow/input_rules.cpp', 'numberEntryRules', "the Debye series' own wavelength and the radius axis's own box"),
    ('mainwindow/input_rules.cpp', 'rangeTestedGraph', "the graphs whose band of wavelengths the refusal judges"),
    ('mainwindow/keyboard_mouse.cpp', 'Form_MouseDown', "the Debye analysis's own dialog, opened by a click"),
    ('files/intensity_quantity.cpp', 'intensityQuantity', "the graphs whose series our files divide by the wave number"),
    ('files/ui/result_file_read.cpp', 'methodAndRays|angleGraph', "a method's own block and title of our result files"),
    ('files/ui/result_file_read.cpp', 'xScan', "the Debye analysis's own dialog, as our result files carry it"),
    ('files/ui/result_file_save.cpp', 'xScanRows', "the rows of each graph, as our result files carry them"),
    ('files/ui/save_commands.cpp', 'save_Volume', "each scattering-volume graph's own file lines"),
    ('files/ui/text_export_window.cpp', 'methodListings', "a method's own listing in the text export"),
    ('files/ui/text_export_window.cpp', 'textExportOf', "the Debye analysis's own table in the text export"),
    ('mainwindow/graph_selection.cpp', 'cboGraph_Click', 'no graph at all: start-up chooses the first'),
    ('mainwindow/method_selection.cpp', 'rayOrders|apertureDefaults|surfaceWave|methodDialogs',
     "a method's own defaults, boxes and dialog"),
    # The roads, the drawing and the calculation windows (control, graph, colour, distributions,
    # simulation, scattering, timedomain): a method's own option, title, limit or routine.
    ('control/method_dispatch.cpp', 'comparesDebyeWithReference', "the Debye series' own comparison with a reference"),
    ('control/angle_graphs.cpp', 'beforeTheRoutine', "the Debye series' own dialog of partial waves"),
    ('control/angle_graphs.cpp', 'methodRoutineOnEngine', "each method's own window routine around the engine's run"),
    ('control/angle_graphs.cpp', 'diffractionAsChosen', "the diffraction's own variant, which lingers in the window"),
    ('control/maps_driver.cpp', 'stepLoop', "the Debye series' own dialog of partial waves"),
    ('control/term_limit.cpp', 'dropRefusal', "the Debye series' own size limit"),
    ('control/commands.cpp', 'checkBeforeRun', 'no method at all: nothing to compute'),
    ('control/replot.cpp', 'graphTitle', "the words of a method's own title on a replot"),
    ('distributions/ui/dispcalc.cpp', 'dispcalcMieOverWholeGrid', "the Mie series' own grid for the phase function"),
    ('scattering/beams/ui/beam_routines.cpp', 'beamRunRefusal', "the Mie series' own convergence map"),
    ('scattering/beams/ui/beam_routines.cpp', 'BeamColumnChecks', "the Mie series' own steps in a beam, beside the Debye series'"),
    ('scattering/rays/ui/ray_sum_routines.cpp', 'RaySumOfMethod', "each ray method's own sum"),
    ('refractive/ui/refractive_menus.cpp', 'lookUpIndicesAt',
     "the Lee diagram against the sphere's index, whose run reads the index's fixed parts from their boxes"),
    ('scattering/mie/ui/ray_orders.cpp', 'cborays_Click',
     "the ray-order list of the series and the modified Young sums' own diffraction box"),
    # The Debye series' ray orders on the roads of many drops (the x scans, size distributions):
    # its own options, its own stage of progress, its own window routine around the engine's run.
    ('engine/engine.cpp', 'debyeSumsAlone', "the Debye series' own ray orders, without its comparisons"),
    ('engine/debye_comparison.cpp', 'debyeCompared|debyeReferenceRequest|debyeComparedAmplitudes|debyeLessRays',
     "the Debye series' own comparisons, with the Mie series and with Young mod's ray sums, and its "
     "orders less geometrical optics"),
    ('engine/angle_road.cpp', 'sumsDebyeOrders',
     "the Debye series' own reflection of a strongly absorbing drop, which is the Mie series"),
    ('engine/scan_road.cpp', 'seriesOnWorkers', "each series' own stage of progress"),
    ('engine/distribution_road.cpp', 'stageOf', "each series' own stage of progress"),
    ('distributions/ui/dispcalc.cpp', 'DispCalc', "the Debye series' own samples on the engine"),
    ('control/white_light_road.cpp', 'lastSeriesOfEngine', "each series' own window routine around the engine's run"),
    # The angle maps by the Debye series' orders and the ray methods beside the Mie series' own.
    ('engine/method_map_road.cpp', 'mapRoadMethod', "the map road's table of the methods it has"),
    ('engine/map_road.cpp', 'mapRoad', "the Mie series' own inputs and stage, beside the other methods' columns"),
    ('engine/ray_points.cpp', 'methodColumnOnWorker|wavelengthRunAmplitudes',
     "each method's own amplitudes of a map's column or of a wavelength of white light"),
    ('control/maps_driver.cpp', 'preparedStepsOnEngine',
     "the Mie series' own caption (another method's routine shows its own)"),
]


def enclosing_functions(text):
    """The starts and names of the functions defined at the left edge of the file, in order."""
    found = []
    for m in re.finditer(r'^(?![ \t}#]|namespace\b|using\b|struct\b|class\b|enum\b|template\b|static_assert\b)'
                         r'[^\n;=(]*?\b([A-Za-z_]\w*)\s*\(', text, flags=re.M):
        found.append((m.start(), m.group(1)))
    return found


def function_at(functions, pos):
    name = None
    for start, n in functions:
        if start > pos:
            break
        name = n
    return name


def member_functions(text):
    """The bodies of the functions defined inside a class or struct (indented): (start, end, name)."""
    found = []
    for m in re.finditer(r'^[ \t]+(?:[\w:<>&*]+[ \t]+)*(\w+)\s*\(([^;{}()]|\([^()]*\))*\)\s*(?:const\s*)?'
                         r'(?:noexcept\s*)?(?:override\s*)?\{', text, flags=re.M):
        if m.group(1) in ('if', 'for', 'while', 'switch', 'catch', 'return'):
            continue
        found.append((m.start(), balanced(text, m.end(), '{', '}'), m.group(1)))
    return found


def member_at(members, pos):
    """The innermost member function whose body holds POS."""
    inner = None
    for start, end, name in members:
        if start <= pos < end:
            inner = name
    return inner


def split_named(text, rel, kind):
    """The places of named comparisons of a kind ('method' or 'graph') in a file's text: those
    counted, and those an exception covers (each with the exception's index). An exception names
    the function at the left edge that holds the place, or the member function of a class that
    holds it."""
    functions = enclosing_functions(text)
    members = member_functions(text)
    counted, excepted = [], []
    for p in named_places(text, kind):
        e = exception_of(rel, member_at(members, p))
        if e is None:
            e = exception_of(rel, function_at(functions, p))
        if e is None:
            counted.append(p)
        else:
            excepted.append((p, e))
    return counted, excepted


def exception_of(rel, function):
    for i, (path, functions, _) in enumerate(EXCEPTIONS):
        if path == rel.replace(os.sep, '/') and function and re.fullmatch(functions, function):
            return i
    return None


def line_of(text, pos):
    return text.count('\n', 0, pos) + 1


def count(root, listing):
    kinds_total = variant_total = 0
    kinds_files, variant_files = set(), set()
    named_total = {'method': 0, 'graph': 0}
    named_files = set()
    excepted_total, excepted_files, used = 0, set(), set()
    for k in HELPERS:
        HELPERS[k] = set()
    for folder, _, files in os.walk(root):
        for name in files:
            if name.endswith(('.cpp', '.h')):
                text = strip_comments(open(os.path.join(folder, name), encoding='utf-8', errors='replace').read())
                for k in HELPERS:
                    HELPERS[k] |= comparison_helpers(text, k)
    if listing:
        for k in HELPERS:
            print(f"{k} comparison helpers: {', '.join(sorted(HELPERS[k])) or 'none'}")
    for folder, _, files in os.walk(root):
        for name in sorted(files):
            if not name.endswith(('.cpp', '.h')):
                continue
            path = os.path.join(folder, name)
            rel = os.path.relpath(path, root)
            if rel.startswith(os.path.join('settings', 'kinds')):
                continue
            text = strip_comments(open(path, encoding='utf-8', errors='replace').read())
            family = expression(aliases(text, FAMILY) | set(re.findall(r'\(\s*int\s+(graphType)\b', text)), FAMILY)
            method = expression(aliases(text, METHOD), METHOD)
            variant = expression(aliases(text, VARIANT) | set(re.findall(r'\b(?:int|std::int16_t|short)\s+(subtype|sub)\b', text)),
                                 VARIANT)
            places = sorted(set(literal_places(text, family, FAMILY) + literal_places(text, method, METHOD)))
            variants = sorted(set(literal_places(text, variant, VARIANT)))
            named, excepted = {}, {}
            for k in named_total:
                named[k], excepted[k] = split_named(text, rel, k)
                used.update(e for _, e in excepted[k])
            for k, ps in named.items():
                named_total[k] += len(ps)
                if ps:
                    named_files.add(rel)
                excepted_total += len(excepted[k])
                if excepted[k]:
                    excepted_files.add(rel)
            kinds_total += len(places)
            variant_total += len(variants)
            if places:
                kinds_files.add(rel)
            if variants:
                variant_files.add(rel)
            if listing:
                lines = text.split('\n')
                for what, ps in (('kind', places), ('variant', variants), ('method named', named['method']),
                                 ('graph named', named['graph'])):
                    for p in ps:
                        n = line_of(text, p)
                        print(f'{rel}:{n}: {what}: {lines[n - 1].strip()}')
                for k in named_total:
                    for p, e in excepted[k]:
                        n = line_of(text, p)
                        print(f'{rel}:{n}: excepted ({EXCEPTIONS[e][2]}): {lines[n - 1].strip()}')
    print(f'family and method literals: {kinds_total} in {len(kinds_files)} files')
    print(f'variant literals: {variant_total} in {len(variant_files)} files')
    print(f"named comparisons: {named_total['method']} of methods and {named_total['graph']} of graphs and families "
          f"in {len(named_files)} files")
    print(f'excepted: {excepted_total} in {len(excepted_files)} files under {len(used)} named exceptions')
    stale = [e for i, e in enumerate(EXCEPTIONS) if i not in used]
    for path, functions, _ in stale:
        print(f'stale exception: {path}: {functions}')
    return not stale


def count_at(revision):
    """The figures of src/ as the git revision holds it."""
    repo = os.path.join(os.path.dirname(os.path.abspath(__file__)), '..')
    archive = subprocess.run(['git', '-C', repo, 'archive', '--format=tar', revision, 'src'],
                             check=True, capture_output=True).stdout
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, 'src.tar')
        with open(path, 'wb') as f:
            f.write(archive)
        with tarfile.open(path) as tar:
            tar.extractall(tmp)
        count(os.path.join(tmp, 'src'), False)


def main():
    argv = sys.argv[1:]
    before = None
    if '--before' in argv:
        i = argv.index('--before')
        before = argv[i + 1]
        del argv[i:i + 2]
    args = [a for a in argv if not a.startswith('--')]
    root = args[0] if args else os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', 'src')
    if before:
        print(f'at {before}:')
        count_at(before)
        print('now:')
    return 0 if count(root, '--list' in argv) else 1


if __name__ == '__main__':
    sys.exit(main())
