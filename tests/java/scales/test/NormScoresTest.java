package scales.test;

import static org.junit.Assert.assertArrayEquals;
import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.io.ByteArrayOutputStream;
import java.nio.charset.StandardCharsets;
import java.util.Arrays;
import java.util.List;
import org.junit.Test;

/** The five scales that turn a count of keyed answers into norm-group standard scores. */
public class NormScoresTest {
  private static final Deliverable RB = Deliverable.ResponseBiasScale;
  private static final Deliverable CA = Deliverable.CandourScale;
  private static final Deliverable AN = Deliverable.ApprovalNeedScale;
  private static final Deliverable SD = Deliverable.SocialDesirabilityScale;
  private static final Deliverable DF = Deliverable.DefensivenessScale;

  private static final String TEMPLATE = Sheets.template("是", "否");
  private static final String SIX = "此结果分为六类，请按照自己情况查看对应结果";
  private static final String FOUR = "此结果分为四类，请按照自己情况查看对应结果";
  private static final String THREE = "此结果分为三类，请按照自己情况查看对应结果";

  /** `count` answers that count: the option keyed for direction "1". */
  private static String counting(Deliverable d, int count) {
    return Sheets.repeated(count, d == CA || d == DF ? "否" : "是", "1");
  }

  private static List<String> pairs(String... pairs) {
    return Arrays.asList(pairs);
  }

  @Test
  public void writesEveryNormGroupInOrderEntryAndTemplateAlike() {
    Object[][] rows = {
      {RB, 0, null, pairs("总分=33.06")},
      {RB, 20, null, pairs("总分=59.73")},
      {RB, 21, null, pairs("总分=61.06")},
      {CA, 0, SIX, pairs("女大学生得分=35", "男大学生得分=36.84", "女性普通人得分=32.69", "男性普通人得分=33.84",
          "女性病人得分=29.13", "男性病人得分=31.73")},
      {CA, 1, SIX, pairs("女大学生得分=40.55", "男大学生得分=42.10", "女性普通人得分=36.53", "男性普通人得分=37.69",
          "女性病人得分=33.47", "男性病人得分=36.08")},
      {AN, 0, FOUR, pairs("女大学生得分=8.30", "女大学生社会期望=低", "男大学生得分=6", "男大学生社会期望=低",
          "普通人得分=7.61", "普通人社会期望=低", "抑郁者得分=17.84", "抑郁者社会期望=低")},
      {AN, 33, FOUR, pairs("女大学生得分=59.07", "女大学生社会期望=中", "男大学生得分=56.76", "男大学生社会期望=中",
          "普通人得分=60", "普通人社会期望=高", "抑郁者得分=68.61", "抑郁者社会期望=高")},
      {AN, 100, FOUR, pairs("女大学生得分=162.15", "女大学生社会期望=高", "男大学生得分=159.84", "男大学生社会期望=高",
          "普通人得分=166.34", "普通人社会期望=高", "抑郁者得分=171.69", "抑郁者社会期望=高")},
      {SD, 0, THREE, pairs("大学生得分=14.77", "大学生社会期望=低", "普通人得分=6.30", "普通人社会期望=低",
          "抑郁者得分=10.56", "抑郁者社会期望=低")},
      {SD, 27, THREE, pairs("大学生得分=76.13", "大学生社会期望=高", "普通人得分=47.84", "普通人社会期望=中",
          "抑郁者得分=61.50", "抑郁者社会期望=高")},
      {DF, 0, SIX, pairs("女大学生得分=18.6", "女大学生防御度=低", "男大学生得分=18.43", "男大学生防御度=低",
          "女性普通人得分=26.27", "女性普通人防御度=低", "男性普通人得分=27.14", "男性普通人防御度=低",
          "女性精神科患者得分=22.5", "女性精神科患者防御度=低", "男性精神科患者得分=25.25", "男性精神科患者防御度=低")},
      {DF, 15, SIX, pairs("女大学生得分=48.6", "女大学生防御度=中", "男大学生得分=47.84", "男大学生防御度=中",
          "女性普通人得分=55.68", "女性普通人防御度=中", "男性普通人得分=53.92", "男性普通人防御度=中",
          "女性精神科患者得分=51.34", "女性精神科患者防御度=中", "男性精神科患者得分=50.67", "男性精神科患者防御度=中")},
    };
    for (Object[] row : rows) {
      Deliverable d = (Deliverable) row[0];
      @SuppressWarnings("unchecked")
      List<String> results = (List<String>) row[3];
      String what = d + " at " + row[1];
      Json.Obj document = Host.document(d, counting(d, (Integer) row[1]), TEMPLATE);
      assertEquals(what, results, Json.entry(document).pairs());
      Results.appended(what, document, TEMPLATE, row[2] == null ? List.of() : List.of("测试结果指导=" + row[2]));
    }
  }

  @Test
  public void countsAnAnswerOnlyWhenItChoosesTheOptionKeyedForItsDirection() {
    String both = Sheets.directedAnswers("是", "1", "是", "0");
    String unkeyed = Sheets.directedAnswers("否", "1", "是", "0");
    String otherDirections = Sheets.directedAnswers("是", "2", "否", "2", "是", "", "否", " 1", "是", "1 ", "否", "0 ");
    String faulty = "[null,1,{\"checkItems\":\"是\"},{\"checkItems\":\"否\"},{\"scoreDirection\":\"1\"},"
        + "{\"checkItems\":\"是\",\"scoreDirection\":1},{\"checkItems\":\"是 \",\"scoreDirection\":\"1\"},"
        + "{\"checkItems\":\"否 \",\"scoreDirection\":\"1\"}]";
    String twinOptions = Sheets.template("是", "是");
    // The first score at counts 0, 1 and 2.
    String[][] firstScore = {
      {"33.06", "34.4", "35.73"}, {"35", "40.55", "46.11"}, {"8.30", "9.84", "11.38"},
      {"14.77", "17.04", "19.31"}, {"18.6", "20.6", "22.6"},
    };
    Deliverable[] members = {RB, CA, AN, SD, DF};
    Object[][] rows = {
      // deliverable index, answers, template, count
      {0, both, TEMPLATE, 1}, {1, both, TEMPLATE, 1}, {2, both, TEMPLATE, 1}, {3, both, TEMPLATE, 1},
      {4, both, TEMPLATE, 1},
      {0, unkeyed, TEMPLATE, 0}, {1, unkeyed, TEMPLATE, 2}, {2, unkeyed, TEMPLATE, 0}, {4, unkeyed, TEMPLATE, 2},
      {0, otherDirections, TEMPLATE, 0}, {4, otherDirections, TEMPLATE, 0},
      {0, faulty, TEMPLATE, 0}, {1, faulty, TEMPLATE, 0},
      {0, both, twinOptions, 2}, {1, both, twinOptions, 2}, {4, both, twinOptions, 2},
    };
    for (Object[] row : rows) {
      int m = (Integer) row[0];
      Json.Obj entry = Json.entry(Host.document(members[m], (String) row[1], (String) row[2]));
      String first = members[m] == RB ? "总分" : members[m] == SD ? "大学生得分" : "女大学生得分";
      assertEquals(members[m] + " " + row[1] + " " + row[2], firstScore[m][(Integer) row[3]], entry.get(first));
    }
  }

  @Test
  public void defensivenessVoidsTheSheetFromSixteenCountingAnswers() {
    String reply = Host.call(DF, counting(DF, 16), "{\"a\":\"x\",\"b\":2.5,\"o\":[{\"name\":\"是\"},{\"name\":\"否\"}]}");
    assertEquals("{\n"
        + "\t\"resultMapList\":\t[{\n"
        + "\t\t\t\"提示\":\t\"MMPI答卷无效\"\n"
        + "\t\t}],\n"
        + "\t\"scaleName\":\t\"明尼苏达多相人格测验矫正量表\",\n"
        + "\t\"resultJson\":\t{\n"
        + "\t\t\"a\":\t\"x\",\n"
        + "\t\t\"b\":\t2.500000,\n"
        + "\t\t\"o\":\t[{\n"
        + "\t\t\t\t\"name\":\t\"是\"\n"
        + "\t\t\t}, {\n"
        + "\t\t\t\t\"name\":\t\"否\"\n"
        + "\t\t\t}],\n"
        + "\t\t\"提示\":\t\"MMPI答卷无效\"\n"
        + "\t}\n"
        + "}", reply);
    Json.Obj document = Host.document(DF, counting(DF, 40), TEMPLATE);
    assertEquals(pairs("提示=MMPI答卷无效"), Json.entry(document).pairs());
    Results.appended(document, TEMPLATE);
  }

  @Test
  public void anOptionListShorterThanTwoGivesTheErrorReply() {
    String[] templates = {
      Sheets.template("是"), Sheets.template(), "{\"id\":7,\"title\":\"t\"}",
      "{\"id\":7,\"title\":\"t\",\"options\":[{\"name\":\"是\"},{\"name\":2}]}",
    };
    for (Deliverable d : new Deliverable[] {RB, CA, AN, SD, DF})
      for (String template : templates)
        assertEquals(d + " " + template, Host.ERROR_REPLY, Host.call(d, counting(d, 3), template));
  }

  private static byte[] bytes(String text) {
    return text.getBytes(StandardCharsets.UTF_8);
  }

  private static byte[] concat(byte[]... parts) {
    ByteArrayOutputStream out = new ByteArrayOutputStream();
    for (byte[] part : parts) out.writeBytes(part);
    return out.toByteArray();
  }

  private static final byte[] LABEL_WITH_SPACE = {(byte) 0xB5, (byte) 0xC3, (byte) 0xB7, (byte) 0xD6, 0x20, (byte) 0xA3, (byte) 0xBA};
  private static final byte[] LABEL = {(byte) 0xB5, (byte) 0xC3, (byte) 0xB7, (byte) 0xD6, (byte) 0xA3, (byte) 0xBA};

  @Test
  public void writesTheRawCountToTheConsoleBeforeTheDocument() throws Exception {
    Object[][] rows = {
      {CA, counting(CA, 3), TEMPLATE, concat(LABEL, bytes("3\n"))},
      {AN, counting(AN, 33), TEMPLATE, concat(LABEL_WITH_SPACE, bytes("33\n"))},
      {SD, "[]", TEMPLATE, concat(LABEL_WITH_SPACE, bytes("0\n"))},
      {RB, counting(RB, 5), TEMPLATE, new byte[0]},
      {DF, counting(DF, 16), TEMPLATE, new byte[0]},
    };
    for (Object[] row : rows) {
      Deliverable d = (Deliverable) row[0];
      String answers = (String) row[1];
      String template = (String) row[2];
      byte[] expected = concat((byte[]) row[3], bytes(Host.call(d, answers, template) + "\n"));
      assertArrayEquals(d.name(), expected, ConsoleTest.stdout(d.name(), answers, template));
    }
    // Unusable options: the error line alone, no score line.
    assertEquals(ConsoleTest.CONSOLE_LINE + Host.ERROR_REPLY + "\n",
        new String(ConsoleTest.stdout(CA.name(), counting(CA, 3), Sheets.template("是")), StandardCharsets.UTF_8));
  }
}
