package scales.test;

import static org.junit.Assert.assertEquals;
import static org.junit.Assert.assertTrue;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.HashSet;
import java.util.List;
import java.util.Set;
import java.util.regex.Matcher;
import java.util.regex.Pattern;
import org.junit.Test;

public class LearningDisabilityScaleTest {
  private static final String TEMPLATE = Sheets.template("1分", "2分", "3分", "4分", "5分");
  private static final int ITEMS = 24;
  /** TEXTS[item][level], read from the table the library is built from. */
  private static final String[][] TEXTS = readTable();

  private static String[][] readTable() {
    String header = Host.read(Host.ROOT.resolve("embedded_scorers/LearningDisabilityScale/descriptions.h"));
    String[][] texts = new String[ITEMS + 1][6];
    Matcher row = Pattern.compile("\\{(\\d+), (\\d+), \"([^\"]*)\"\\}").matcher(header);
    while (row.find()) {
      int item = Integer.parseInt(row.group(1));
      int level = Integer.parseInt(row.group(2));
      assertEquals("row " + item + "/" + level + " given twice", null, texts[item][level]);
      texts[item][level] = row.group(3);
    }
    return texts;
  }

  private static int levels(int item) {
    return item == 16 || item == 18 ? 4 : 5;
  }

  private static Json.Obj score(String answers) {
    Json.Obj document = Host.document(Deliverable.LearningDisabilityScale, answers, TEMPLATE);
    assertEquals("学习障碍儿童筛查量表", document.get("scaleName"));
    Results.appended(document, TEMPLATE);
    return document;
  }

  /** Item n answered with its description at levels[n - 1]; level 0 is an empty text. */
  private static String sheet(int... levels) {
    String[] answers = new String[levels.length];
    for (int i = 0; i < levels.length; i++) answers[i] = levels[i] == 0 ? "" : TEXTS[i + 1][levels[i]];
    return Sheets.answers(answers);
  }

  /** Every item at `level`, or at its best when it has fewer levels. */
  private static int[] all(int level) {
    int[] levels = new int[ITEMS];
    for (int n = 1; n <= ITEMS; n++) levels[n - 1] = Math.min(level, levels(n));
    return levels;
  }

  /** The levels with `count` items from `first` on set to `level`. */
  private static int[] except(int[] levels, int first, int count, int level) {
    int[] changed = levels.clone();
    for (int n = first; n < first + count; n++) changed[n - 1] = level;
    return changed;
  }

  @Test
  public void theTableHoldsTheScaleItsOwnDistinctTexts() {
    Set<String> distinct = new HashSet<>();
    int ageTypical = 0;
    for (int item = 1; item <= ITEMS; item++) {
      for (int level = 1; level <= 5; level++) {
        String text = TEXTS[item][level];
        assertEquals(item + "/" + level, level <= levels(item), text != null);
        if (text == null) continue;
        assertTrue(text, distinct.add(text));
        assertTrue(text, text.codePointCount(0, text.length()) <= 28);
      }
      if (TEXTS[item][3].contains("与其年龄相符") || TEXTS[item][3].contains("与年龄相符")) ageTypical++;
    }
    assertEquals(118, distinct.size());
    assertEquals(22, ageTypical);
    assertEquals(Arrays.asList(null, "与同年级儿童比较词汇理解能力非常低劣和不成熟",
        "掌握简单词汇较困难，与同龄儿童相比，较易弄错词汇意思", "词汇理解能力与其年龄相符",
        "能理解同年级以上儿童使用的词汇", "词汇理解能力非常出色，能理解较多的抽象词汇"), Arrays.asList(TEXTS[1]));
  }

  @Test
  public void everyDescriptionEarnsItsLevelOnItsOwnItemOnly() {
    for (int item = 1; item <= ITEMS; item++) {
      String verbal = item <= 9 ? "言语型得分" : "非言语型得分";
      String other = item <= 9 ? "非言语型得分" : "言语型得分";
      for (int level = 1; level <= levels(item); level++) {
        String[] answers = new String[ITEMS];
        Arrays.fill(answers, "");
        answers[item - 1] = TEXTS[item][level];
        Json.Obj entry = Json.entry(score(Sheets.answers(answers)));
        assertEquals(item + "/" + level, String.valueOf(level), entry.get(verbal));
        assertEquals(item + "/" + level, "0", entry.get(other));
        // The same text on the neighbouring item earns nothing.
        String[] moved = new String[ITEMS];
        Arrays.fill(moved, "");
        moved[item % ITEMS] = TEXTS[item][level];
        assertEquals(item + "/" + level, "0", Json.entry(score(Sheets.answers(moved))).get("总分"));
      }
    }
  }

  @Test
  public void verdictsAppearOnlyStrictlyBelowTheirCutOffs() {
    String ld = "解读=LD可疑儿童";
    String verbalLd = "言语型解读=言语型LD";
    String nonVerbalLd = "非言语型解读=非言语型LD";
    Object[][] rows = {
      {sheet(all(3)), "72", "27", "45", List.of()},
      {sheet(all(1)), "24", "9", "15", List.of(ld, verbalLd, nonVerbalLd)},
      {sheet(all(5)), "118", "45", "73", List.of()},
      {sheet(all(0)), "0", "0", "0", List.of(ld, verbalLd, nonVerbalLd)},
      {"[]", "0", "0", "0", List.of(ld, verbalLd, nonVerbalLd)},
      {sheet(except(all(3), 10, 7, 2)), "65", "27", "38", List.of(nonVerbalLd)},
      {sheet(except(all(3), 3, 7, 2)), "65", "20", "45", List.of()},
      {sheet(except(all(3), 2, 8, 2)), "64", "19", "45", List.of(ld, verbalLd)},
      {sheet(except(all(3), 10, 5, 2)), "67", "27", "40", List.of()},
      {sheet(except(all(3), 10, 6, 2)), "66", "27", "39", List.of(nonVerbalLd)},
      {sheet(except(except(all(3), 1, 3, 2), 10, 5, 2)), "64", "24", "40", List.of(ld)},
      {sheet(except(all(3), 1, 1, 0)), "69", "24", "45", List.of()},
      {sheet(all(3)).replace("]", "," + sheet(all(1)).substring(1)), "72", "27", "45", List.of()},
      {sheet(all(3)).replace(TEXTS[1][3], TEXTS[1][3] + " "), "69", "24", "45", List.of()},
    };
    for (Object[] row : rows) {
      List<String> expected = new ArrayList<>(List.of("总分=" + row[1], "言语型得分=" + row[2], "非言语型得分=" + row[3]));
      @SuppressWarnings("unchecked") List<String> verdicts = (List<String>) row[4];
      expected.addAll(verdicts);
      assertEquals((String) row[0], expected, Json.entry(score((String) row[0])).pairs());
    }
  }
}
