package scales.test;

import static org.junit.Assert.assertArrayEquals;
import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.io.ByteArrayOutputStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import org.junit.Test;

public class SelfRatedDepressionScaleTest {
  private static final String TEMPLATE = Sheets.template("o0", "o1", "o2", "o3", "o4");
  static final byte[] SCORE_LABEL = {(byte) 0xB5, (byte) 0xC3, (byte) 0xB7, (byte) 0xD6, 0x20, (byte) 0xA3, (byte) 0xBA};

  /** Forward answers that add up to `raw`: fours, then one smaller answer. */
  private static String rawSum(int raw) {
    List<String> pairs = new ArrayList<>();
    for (int i = 0; i < raw / 4; i++) pairs.addAll(List.of("o3", "1"));
    if (raw % 4 > 0) pairs.addAll(List.of("o" + (raw % 4 - 1), "1"));
    return Sheets.directedAnswers(pairs.toArray(new String[0]));
  }

  private static List<String> results(String answers) {
    Json.Obj document = Host.document(Deliverable.SelfRatedDepressionScale, answers, TEMPLATE);
    assertEquals("抑郁自评量表", document.get("scaleName"));
    return Results.appended(document, TEMPLATE);
  }

  @Test
  public void theStandardScoreDropsItsFractionBeforeBanding() {
    Object[][] rows = {
      {rawSum(0), "0", "不抑郁"},
      {rawSum(42), "52", "不抑郁"},
      {rawSum(43), "53", "轻度抑郁"},
      {rawSum(50), "62", "轻度抑郁"},
      {rawSum(51), "63", "中度抑郁"},
      {rawSum(57), "71", "中度抑郁"},
      {rawSum(58), "72", "重度抑郁"},
      {rawSum(80), "100", "重度抑郁"},
      {Sheets.directedAnswers("o0", "0", "o3", "0", "o1", "0", "o2", "1"), "13", "不抑郁"},
      // Only "1" and "0" are directions; o4 is no option of this scale.
      {Sheets.directedAnswers("o3", "2", "o3", "", "o3", "01", "o4", "1", "o4", "0"), "0", "不抑郁"},
      {"[{\"checkItems\":\"o3\"},{\"CheckItems\":\"o3\",\"SCOREDIRECTION\":\"1\"}]", "5", "不抑郁"},
    };
    for (Object[] row : rows)
      assertEquals((String) row[0], List.of("总分=" + row[1], "抑郁程度=" + row[2]), results((String) row[0]));
  }

  @Test
  public void threeOptionsGiveTheErrorReply() {
    assertEquals(Host.ERROR_REPLY, Host.call(Deliverable.SelfRatedDepressionScale, "[]", Sheets.template("o0", "o1", "o2")));
  }

  /** The score line in GBK, then what the stand-in host prints: the reply. */
  static void assertScoreLine(Deliverable deliverable, String answers, String template, String score) throws Exception {
    ByteArrayOutputStream expected = new ByteArrayOutputStream();
    expected.write(SCORE_LABEL);
    expected.write((score + "\n" + Host.call(deliverable, answers, template) + "\n").getBytes(StandardCharsets.UTF_8));
    assertArrayEquals(expected.toByteArray(), ConsoleTest.stdout(deliverable.name(), answers, template));
  }

  @Test
  public void writesOneScoreLinePerCall() throws Exception {
    assertScoreLine(Deliverable.SelfRatedDepressionScale, rawSum(58), TEMPLATE, "72");
    assertScoreLine(Deliverable.SelfRatedDepressionScale, "[]", TEMPLATE, "0");
  }
}
