package scales.test;

import static org.junit.Assert.assertEquals;

import com.qelvo.psychological.scalesJNI.Deliverable;
import java.util.ArrayList;
import java.util.Collections;
import java.util.List;
import org.junit.Test;

public class CopingStyleScaleTest {
  private static final String TEMPLATE = Sheets.template("o0", "o1", "o2", "o3", "o4");
  private static final String POSITIVE = "被测者在应激状态时主要采用积极的应对方式";
  private static final String NEGATIVE = "被测者在应激状态时更习惯采用消极的应对方式";

  /** Runs of answers: (count, text) pairs. */
  private static String sheet(Object... countAndText) {
    List<String> texts = new ArrayList<>();
    for (int i = 0; i < countAndText.length; i += 2)
      texts.addAll(Collections.nCopies((Integer) countAndText[i], (String) countAndText[i + 1]));
    return Sheets.answers(texts.toArray(new String[0]));
  }

  private static List<String> results(String answers, String template) {
    Json.Obj document = Host.document(Deliverable.CopingStyleScale, answers, template);
    assertEquals("简易应对方式问卷", document.get("scaleName"));
    return Results.appended(document, template);
  }

  @Test
  public void theTendencyIsCutToTwoDecimalsAndReadBySign() {
    String[][] rows = {
      {"[]", "-1.01", POSITIVE},
      {sheet(12, "o1", 8, "o1"), "9.94", NEGATIVE},
      {sheet(12, "o0", 8, "o3"), "-37.37", POSITIVE},
      {sheet(12, "", 30, "o3"), "-137.37", POSITIVE},
      {sheet(12, "o3"), "68.21", NEGATIVE},
      {sheet(1, "o3", 11, "o4", 1, "o3"), "0.20", NEGATIVE},
      {sheet(1, "o1"), "0.90", NEGATIVE},
      // Sums 21 and 26: just below zero.
      {sheet(7, "o3", 5, "o0", 8, "o3", 1, "o2"), "-0.02", POSITIVE},
    };
    for (String[] row : rows)
      assertEquals(row[0], List.of("应对倾向分=" + row[1], "解读=" + row[2]), results(row[0], TEMPLATE));
  }

  @Test
  public void optionsOneToThreeAreReadAndTheFirstEqualTextWins() {
    // Options 1 and 2 share a text: it adds 1, sums 1 and 0.
    assertEquals(List.of("应对倾向分=0.90", "解读=" + NEGATIVE),
        results(sheet(1, "x"), Sheets.template("o0", "x", "x", "o3")));
    String noNameFirst = "{\"a\":1,\"b\":2,\"o\":[{},{\"name\":\"o1\"},{\"name\":\"o2\"},{\"name\":\"o3\"}]}";
    assertEquals(List.of("应对倾向分=68.21", "解读=" + NEGATIVE), results(sheet(12, "o3"), noNameFirst));
    assertEquals(Host.ERROR_REPLY, Host.call(Deliverable.CopingStyleScale, "[]", Sheets.template("o0", "o1", "o2")));
  }
}
