package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.Arrays;
import java.util.List;
import org.junit.Test;

public class SleepQualityScaleTest {
  private static final String TEMPLATE = Sheets.template("没有", "<1次／周", "1-2次／周", "≥3次／周");
  private static final String[] COMPONENTS = {
    "睡眠质量得分", "入睡时间得分", "睡眠时间得分", "睡眠效率得分", "睡眠障碍得分", "催眠药物得分", "日间工程障碍得分",
  };
  private static final String LESS_THAN_ONCE = "<1次／周";
  private static final String ONCE_OR_TWICE = "1-2次／周";
  private static final String THRICE = "≥3次／周";

  /** A sheet on which every component scores 0: 23:00 to 7:00, eight hours slept. */
  private static String[] base() {
    String[] sheet = new String[18];
    Arrays.fill(sheet, "没有");
    sheet[0] = "23:00";
    sheet[1] = "15min";
    sheet[2] = "7:00";
    sheet[3] = "8:00";
    sheet[14] = "很好";
    return sheet;
  }

  /** The base sheet with (item, text) pairs put in. */
  private static String[] changed(String[] sheet, Object... itemAndText) {
    String[] changed = sheet.clone();
    for (int i = 0; i < itemAndText.length; i += 2) changed[(int) itemAndText[i] - 1] = (String) itemAndText[i + 1];
    return changed;
  }

  private static String[] with(Object... itemAndText) {
    return changed(base(), itemAndText);
  }

  /** The nine results, checked to stand one per entry and in the template in the same order. */
  private static List<String> results(String answers) {
    Json.Obj document = Host.document(Deliverable.SleepQualityScale, answers, TEMPLATE);
    assertEquals("匹兹堡睡眠质量指数", document.get("scaleName"));
    List<String> results = new ArrayList<>();
    for (Object entry : document.list("resultMapList")) {
      List<String> pairs = ((Json.Obj) entry).pairs();
      assertEquals(1, pairs.size());
      results.addAll(pairs);
    }
    assertEquals(9, results.size());
    assertEquals(results, Results.appended(document, TEMPLATE));
    return results;
  }

  /** The seven component scores as digits, e.g. "0001000". */
  private static String components(String[] sheet) {
    List<String> results = results(Sheets.answers(sheet));
    StringBuilder digits = new StringBuilder();
    for (int c = 0; c < 7; c++) {
      String[] pair = results.get(c).split("=");
      assertEquals(COMPONENTS[c], pair[0]);
      digits.append(pair[1]);
    }
    return digits.toString();
  }

  @Test
  public void timeInBedAndSleepTime() {
    Object[][] rows = {
      {with(), "0000000"},
      {with(4, "7:30"), "0010000"},
      // A bedtime after midnight is on the night of the wake-up.
      {with(1, "00:30", 3, "07:00", 4, "6:00"), "0020000"},
      {with(1, "1:00", 3, "7:00", 4, "5:06"), "0021000"},
      {with(4, "6:48"), "0021000"},  // 408 of 480 minutes: exactly 0.85
      {with(4, "6:49"), "0020000"},
      {with(1, "21:00", 4, "8:27"), "0001000"},  // 507 of 600
      {with(1, "21:00", 4, "7:30"), "0011000"},  // 0.75
      {with(1, "21:00", 4, "7:29"), "0012000"},
      {with(1, "21:00", 4, "7:27"), "0012000"},  // 0.745
      {with(1, "21:00", 4, "6:30"), "0022000"},  // 0.65
      {with(1, "21:00", 4, "6:29"), "0023000"},  // 389 of 600
      {with(1, "7:00", 3, "7:00"), "0003000"},  // a whole day in bed
      // A bedtime without minutes is taken at six past; 403 of 474 is above 0.85.
      {with(1, "23", 4, "6:43"), "0020000"},
      {with(1, "23:00", 4, "6:43"), "0021000"},
      {with(1, "", 3, "7:06"), "0003000"},  // no bedtime: 7:06, a whole day
      // A wake-up or sleep time without minutes has none.
      {with(3, "7", 4, "6:48"), "0021000"},
      {with(1, "23:00", 3, "", 4, "1:00"), "0030000"},
      {with(4, "7"), "0010000"},
      {with(4, "7:59"), "0010000"},
      {with(4, "6:30"), "0021000"},
      {with(4, "5:00"), "0023000"},
      {with(4, "4:59"), "0033000"},
      {with(1, "13:00", 3, "13:00", 4, "12:00"), "0003000"},
      {with(1, " 23:00 ", 3, "\t7:00 ", 4, " 7:30\n"), "0010000"},
      // Only two bytes of hours are read: "123" is 12 hours.
      {with(1, "1:00", 3, "21:00", 4, "123:00"), "0000000"},
      {with(4, "abc"), "0033000"},
    };
    for (Object[] row : rows) assertEquals(String.join("|", (String[]) row[0]), row[1], components((String[]) row[0]));
  }

  @Test
  public void optionAnswers() {
    Object[][] rows = {
      {with(15, "较好"), "1000000"},
      {with(15, "较差"), "2000000"},
      {with(15, "很差"), "3000000"},
      {with(15, " 较好"), "0000000"},
      {with(2, "16~30min", 5, LESS_THAN_ONCE), "0100000"},
      {with(2, ">=60min", 5, THRICE), "0300000"},
      {with(2, "16~31~60min"), "0100000"},
      {with(2, "16~30min", 5, ONCE_OR_TWICE), "0200000"},
      {with(2, "16~31~60min", 5, ONCE_OR_TWICE), "0200000"},
      {with(2, ">=60min", 5, ONCE_OR_TWICE), "0300000"},
      {with(2, " 16~30min", 5, " " + LESS_THAN_ONCE + " "), "0100000"},
      {with(2, "16~30min "), "0000000"},
      {with(6, LESS_THAN_ONCE), "0000100"},
      {with(6, THRICE, 7, THRICE, 8, THRICE), "0000100"},  // 9
      {with(6, THRICE, 7, THRICE, 8, THRICE, 9, LESS_THAN_ONCE), "0000200"},  // 10
      {changed(fill(ONCE_OR_TWICE), 6, "没有"), "0000200"},  // 16
      {fill(ONCE_OR_TWICE), "0000200"},  // 18
      {changed(fill(ONCE_OR_TWICE), 6, THRICE), "0000300"},  // 19
      {fill(THRICE), "0000300"},
      {with(16, LESS_THAN_ONCE), "0000010"},
      {with(16, "\t" + ONCE_OR_TWICE), "0000020"},
      {with(16, THRICE), "0000030"},
      {with(16, "≥3次/周"), "0000000"},  // an ASCII slash
      {with(17, LESS_THAN_ONCE), "0000001"},
      {with(18, "偶尔有 "), "0000001"},
      {with(17, LESS_THAN_ONCE, 18, "偶尔有"), "0000001"},
      {with(17, ONCE_OR_TWICE, 18, "偶尔有"), "0000002"},
      {with(17, LESS_THAN_ONCE, 18, "经常有"), "0000002"},
      {with(17, ONCE_OR_TWICE, 18, "经常有"), "0000003"},
      {with(17, THRICE, 18, "经常有"), "0000003"},
      {with(17, "没有", 18, THRICE), "0000000"},
    };
    for (Object[] row : rows) assertEquals(String.join("|", (String[]) row[0]), row[1], components((String[]) row[0]));
  }

  /** Items 6 to 14 all answered with `text`. */
  private static String[] fill(String text) {
    String[] sheet = base();
    for (int item = 6; item <= 14; item++) sheet[item - 1] = text;
    return sheet;
  }

  @Test
  public void totalsAndTheirInterpretation() {
    Object[][] rows = {
      {with(), "0", "睡眠质量很好"},
      {with(15, "很差", 16, ONCE_OR_TWICE), "5", "睡眠质量很好"},
      {with(15, "很差", 16, THRICE), "6", "睡眠质量还行"},
      {with(15, "很差", 16, THRICE, 17, THRICE, 18, "经常有", 6, THRICE), "10", "睡眠质量还行"},
      {with(15, "很差", 16, THRICE, 17, THRICE, 18, "经常有", 6, THRICE, 2, "16~30min"), "11", "睡眠质量一般"},
      {changed(changed(fill(THRICE), 15, "很差", 16, THRICE, 17, THRICE, 18, "经常有"), 2, ">=60min", 5, THRICE),
          "15", "睡眠质量一般"},
      {changed(changed(fill(THRICE), 15, "很差", 16, THRICE, 17, THRICE, 18, "经常有"), 2, ">=60min", 5, THRICE,
          4, "7:00"), "16", "睡眠质量很差"},
      {changed(changed(fill(THRICE), 15, "很差", 16, THRICE, 17, THRICE, 18, "经常有"), 2, ">=60min", 5, THRICE,
          4, "4:00"), "21", "睡眠质量很差"},
    };
    for (Object[] row : rows) {
      List<String> results = results(Sheets.answers((String[]) row[0]));
      assertEquals(List.of("PSQI总分=" + row[1], "解读=" + row[2]), results.subList(7, 9));
    }
  }

  @Test
  public void missingAnswersAndAnswersPastTheEighteenth() {
    // No hours slept, and no wake-up time against the 7:06 bedtime preset.
    assertEquals(List.of("睡眠质量得分=0", "入睡时间得分=0", "睡眠时间得分=3", "睡眠效率得分=3", "睡眠障碍得分=0",
        "催眠药物得分=0", "日间工程障碍得分=0", "PSQI总分=6", "解读=睡眠质量还行"), results("[]"));
    assertEquals(results("[]"), results("[{\"checkItems\":23},{},{\"checkItems\":null},3]"));
    String[] longer = new String[30];
    Arrays.fill(longer, THRICE);
    System.arraycopy(base(), 0, longer, 0, 18);
    assertEquals("0000000", components(longer));
  }
}
